#include "platform/audio/output_limiter.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {

constexpr float kNearPeak = 0.9f; // a crest this share of the held peak renews the hold

} // namespace

float OutputLimiter::shapedPeak(float peak) {
    if (peak <= kKnee)
        return peak;
    // x / (1 + x) leaves the knee at slope 1 and only nears 1 (tanh reaches 1 in floats).
    constexpr float room = kCeiling - kKnee;
    const float over = (peak - kKnee) / room;
    return kKnee + room * over / (1 + over);
}

void OutputLimiter::apply(std::span<float> stereo, int outputRate) {
    const auto rate = static_cast<float>(outputRate);
    const float decay = std::exp(-1.0f / (kRelease * rate));
    const int holdFrames = static_cast<int>(kHold * rate);
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        // Crests of a steady sound are sampled a little lower or higher each time: any crest
        // near the held peak keeps holding it, so the gain stays put.
        if (peak >= kNearPeak * envelope_)
            holdLeft_ = holdFrames;
        if (peak >= envelope_) {
            envelope_ = peak;
        } else if (holdLeft_ > 0) {
            --holdLeft_;
        } else {
            envelope_ = std::max(peak, envelope_ * decay);
        }
        if (envelope_ <= kKnee)
            continue;
        // |sample| <= envelope, so the sample comes out at no more than the shaped peak.
        const float gain = shapedPeak(envelope_) / envelope_;
        stereo[i] *= gain;
        stereo[i + 1] *= gain;
    }
}

} // namespace nf
