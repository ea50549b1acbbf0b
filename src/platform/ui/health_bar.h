#pragma once
// A bar that shows a value against its maximum: the fill image's fill amount is
// current / maximum, clamped to [0, 1], so values below 0 show an empty bar (and values above
// the maximum a full one). The fill may shade from emptyColor to fullColor with the value, and
// a label may show the current value as a whole number (negative values included).
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_passive.h"
#include "platform/ui/text.h"

namespace nf {

class HealthBar : public Component, public PointerPassive {
public:
    Ref<Image> fill; // the first Image among its children (itself excluded) when not set
    Ref<Text> label; // optional
    bool shadeByValue = true;
    Color fullColor{0.25f, 0.85f, 0.3f, 1};
    Color emptyColor{0.9f, 0.2f, 0.15f, 1};

    // Shows `current` against `maximum` ([Limit: > 0]; a maximum of 0 or less shows empty).
    void UpdateBar(float current, float maximum);

    float current() const { return current_; }
    float maximum() const { return maximum_; }
    // The shown part of the bar, 0 to 1.
    float fraction() const;

    void awake() override;

private:
    Image* fillImage() const;

    float current_ = 100;
    float maximum_ = 100;
};

} // namespace nf
