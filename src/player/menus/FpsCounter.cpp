#include "player/menus/FpsCounter.h"

#include "platform/reflect/registry.h"
#include "platform/render/frame_rate.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

#include <cstdio>

namespace {

// [Units: s] of drawn frames between two refreshes of the label: often enough to follow, seldom
// enough to be read (and to draw its text anew only twice a second).
constexpr double kRefresh = 0.5;

} // namespace

void FpsCounter::start() {
    shown_ = nf::preferences().getInt(kPreferenceKey) == 1;
    apply();
}

void FpsCounter::toggle() {
    shown_ = !shown_;
    nf::preferences().setInt(kPreferenceKey, shown_ ? 1 : 0);
    apply();
}

void FpsCounter::apply() {
    if (checkMark)
        checkMark->setActive(shown_);
    if (label) {
        label->gameObject().setActive(shown_);
        label->setText("");
    }
    shownAt_ = -1;
}

void FpsCounter::update() {
    if (!shown_ || !label)
        return;
    const auto figures = nf::FrameRate::lately();
    if (!figures) {
        label->setText("-- FPS");
        return;
    }
    if (shownAt_ >= 0 && figures->newest < shownAt_ + kRefresh)
        return;
    shownAt_ = figures->newest;
    char text[48];
    std::snprintf(text, sizeof text, "%.0f FPS  %.1f ms",
                  static_cast<double>(figures->framesPerSecond),
                  static_cast<double>(figures->frameMs));
    label->setText(text);
}

NF_COMPONENT(FpsCounter) {
    t.field("label", &FpsCounter::label);
    t.field("checkMark", &FpsCounter::checkMark);
    t.method("toggle", &FpsCounter::toggle);
}
