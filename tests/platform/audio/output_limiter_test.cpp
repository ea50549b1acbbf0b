#include "platform/audio/output_limiter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace nf::testing {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a 220 Hz tone of that amplitude, the right ear at half the left.
std::vector<float> tone(float amplitude, int frames) {
    std::vector<float> stereo;
    for (int i = 0; i < frames; ++i) {
        const float s = amplitude * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / kRate);
        stereo.push_back(s);
        stereo.push_back(0.5f * s);
    }
    return stereo;
}

float peakOf(const std::vector<float>& stereo) {
    float peak = 0;
    for (float s : stereo)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(OutputLimiter, ASumUnderTheKneePassesUnchanged) {
    OutputLimiter limiter;
    const std::vector<float> quiet = tone(OutputLimiter::kKnee, 4410);
    std::vector<float> out = quiet;
    limiter.apply(out, kRate);
    EXPECT_EQ(out, quiet);
}

TEST(OutputLimiter, ALoudSumIsTurnedDownUnderFullScaleNotClipped) {
    OutputLimiter limiter;
    const std::vector<float> loud = tone(3.0f, 4410);
    std::vector<float> out = loud;
    limiter.apply(out, kRate);
    EXPECT_LT(peakOf(out), OutputLimiter::kCeiling);
    EXPECT_FLOAT_EQ(peakOf(out), OutputLimiter::shapedPeak(3.0f));
    // Clipping would flatten the crests; turned down, every crest keeps the tone's shape: from
    // the second wave on, the output is the input times one gain (to within how the sampled
    // crests differ), in both ears.
    const float gain = peakOf(out) / peakOf(loud);
    for (size_t i = 2 * 400; i < out.size(); ++i)
        ASSERT_NEAR(out[i], gain * loud[i], 1e-3f) << "sample " << i;
    // The first rise takes the soft knee's shape: it keeps rising to its crest, never flat.
    for (size_t i = 2; i < 2 * 50; i += 2)
        ASSERT_GT(out[i], out[i - 2]) << "frame " << i / 2;
}

TEST(OutputLimiter, AfterALoudMomentTheGainComesBackSmoothly) {
    OutputLimiter limiter;
    std::vector<float> loud = tone(3.0f, 441);
    limiter.apply(loud, kRate);
    std::vector<float> quiet = tone(0.5f, kRate); // a second, in blocks as a sound card pulls
    for (size_t at = 0; at < quiet.size(); at += 2048)
        limiter.apply(
            std::span<float>(quiet).subspan(at, std::min<size_t>(2048, quiet.size() - at)), kRate);
    const std::vector<float> expected = tone(0.5f, kRate);
    // The gain (output over input, read where the tone is well away from 0) only rises, and is
    // back to 1 well within the second.
    float lastRatio = 0;
    for (size_t i = 0; i < expected.size(); i += 2) {
        if (std::abs(expected[i]) < 0.25f)
            continue;
        const float ratio = quiet[i] / expected[i];
        ASSERT_GE(ratio, lastRatio - 1e-5f) << "frame " << i / 2;
        lastRatio = ratio;
    }
    EXPECT_FLOAT_EQ(lastRatio, 1.0f);
}

} // namespace
} // namespace nf::testing
