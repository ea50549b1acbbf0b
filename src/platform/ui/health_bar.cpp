/*
 * Stores a value and its maximum and pushes them into a fill image and an optional label. The
 * widgets change only when UpdateBar runs; awake calls it with the stored numbers, so values given
 * earlier are kept.
 */
#include "platform/ui/health_bar.h"

#include "platform/reflect/registry.h"
#include "platform/scene/game_object.h"

#include <cmath>
#include <string>

namespace nf {

float HealthBar::fraction() const {
    // 30 of 120 gives 0.25; the test also avoids dividing by zero.
    return maximum_ > 0 ? glm::clamp(current_ / maximum_, 0.0f, 1.0f) : 0;
}

void HealthBar::UpdateBar(float current, float maximum) {
    current_ = current;
    maximum_ = maximum;
    const float shown = fraction();
    if (Image* image = fillImage()) {
        // Only an image without a fill method is switched to horizontal; one already chosen stays.
        if (image->fillMethod == FillMethod::None)
            image->fillMethod = FillMethod::Horizontal;
        image->setFillAmount(shown);
        if (shadeByValue)
            image->color = glm::mix(emptyColor, fullColor, shown);
    }
    // Uses the unclamped value: -5 reads "-5" beside an empty bar.
    if (Text* text = label.get())
        text->setText(std::to_string(std::lround(current)));
}

void HealthBar::awake() {
    UpdateBar(current_, maximum_);
}

Image* HealthBar::fillImage() const {
    if (Image* image = fill.get())
        return image;
    // Starting at the children skips an Image on the bar's own object.
    for (Transform* child : transform().children())
        if (Image* image = child->gameObject().getComponentInChildren<Image>(true))
            return image;
    return nullptr;
}

NF_COMPONENT(HealthBar) {
    t.field("fill", &HealthBar::fill);
    t.field("label", &HealthBar::label);
    t.field("shadeByValue", &HealthBar::shadeByValue);
    t.field("fullColor", &HealthBar::fullColor);
    t.field("emptyColor", &HealthBar::emptyColor);
}

} // namespace nf
