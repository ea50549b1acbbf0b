#pragma once
// How fast frames are drawn: the wall-clock time from one drawn frame to the next, over the
// last half second. A timedemo's game time steps by a fixed 1/60 s whatever the real speed, so
// the figures come from here, not from Time. The renderer reports each frame it draws; a
// headless run draws none and so has no figures.
#include <optional>

namespace nf {

struct FrameRateFigures {
    float framesPerSecond = 0;
    float frameMs = 0; // [Units: ms] the mean time from one frame to the next
    double newest = 0; // [Units: s] on the clock frameDrawn was given: the newest frame
};

class FrameRate {
public:
    // [Units: s] of the window the figures cover.
    static constexpr double kWindow = 0.5;

    // A frame was drawn at `seconds` on a steady clock (never going back).
    static void frameDrawn(double seconds);
    // The frames of the last kWindow seconds up to the newest; none until two were drawn.
    static std::optional<FrameRateFigures> lately();
};

} // namespace nf
