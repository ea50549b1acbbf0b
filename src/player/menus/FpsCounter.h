#pragma once
// The frame figures in a corner of the HUD while the settings panel's "Show FPS" toggle is on:
// frames per second and the time of a frame, as fast as frames are drawn in the window (see
// platform/render/frame_rate.h), refreshed twice a second. The choice is kept in the
// preferences store under kPreferenceKey (1 shown; absent or 0 hidden), so it holds in every
// later game.
#include "platform/scene/component.h"
#include "progress/stored_keys.h"

namespace nf {
class Text;
} // namespace nf

class FpsCounter : public nf::Component {
public:
    static constexpr const char* kPreferenceKey = progress::kShowFpsKey;

    nf::Ref<nf::Text> label;           // where the figures show; hidden while off
    nf::Ref<nf::GameObject> checkMark; // the toggle's tick, shown while on

    // The toggle's button: shows or hides the figures and stores the choice.
    void toggle();
    bool shown() const { return shown_; }

    void start() override;
    void update() override;

private:
    void apply();

    bool shown_ = false;
    double shownAt_ = -1; // [Units: s] on the frame clock: the newest frame the label shows
};
