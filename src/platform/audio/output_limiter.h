#pragma once
// Keeps the mixed output under full scale without clipping it. It follows the output's peak
// (both ears alike): jumping up to any louder frame, holding for kHold, then falling back over
// about kRelease. While that peak is over kKnee, the whole output is turned down so that the
// peak comes out on a soft knee: kKnee plus a curve that nears kCeiling but never reaches it. The
// first rise of a loud sound is shaped by that curve; what follows is only turned down. A sum whose
// peak stays at kKnee or under passes unchanged. It keeps its state from one block to the next.
#include <span>

namespace nf {

class OutputLimiter {
public:
    static constexpr float kKnee = 0.8f;     // peaks up to this pass unchanged
    static constexpr float kCeiling = 0.98f; // no sample comes out at or above this
    static constexpr float kHold = 0.02f;    // [Units: s] longer than a wave of 50 Hz
    static constexpr float kRelease = 0.1f;  // [Units: s] the peak falls by ~63 % in this time

    // Limits interleaved stereo at `outputRate` [Units: Hz] in place.
    void apply(std::span<float> stereo, int outputRate);

    // The level a peak of `peak` (>= 0) comes out at.
    static float shapedPeak(float peak);

private:
    float envelope_ = 0; // the peak it follows
    int holdLeft_ = 0;   // [Units: output frames] before the peak starts to fall
};

} // namespace nf
