// What an idle player hears in the shipped world: the music and what is near, not every
// soldier's, animal's and car's sound at once, and never a sum that clips.
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "shipped_run.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using WorldSound = nf::test::ShippedRun;

TEST_F(WorldSound, FiveSecondsOfAnIdlePlayerStayUnderFullScaleAtAModestLevel) {
    nf::Engine engine{nf::platformSetup()};
    auto device = nf::AudioDevice::openHeadless();
    nf::loadSceneFile(engine.scene(), nf::test::kScenes / "world.json");
    // Long clips are made on workers: wait for them, so the output does not depend on when.
    for (const auto& object : engine.scene().objects())
        if (const nf::AudioSource* source =
                object ? object->getComponent<nf::AudioSource>() : nullptr)
            if (source->clip)
                source->clip->samples();

    constexpr int kFramesPerSecond = 60;
    constexpr size_t kOutputPerFrame = nf::AudioDevice::kSampleRate / kFramesPerSecond;
    std::vector<float> block(kOutputPerFrame * 2);
    float peak = 0;
    double sumOfSquares = 0;
    size_t samples = 0;
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
        engine.frame(1.0f / kFramesPerSecond);
        ASSERT_TRUE(device->pull(block));
        for (float s : block) {
            peak = std::max(peak, std::abs(s));
            sumOfSquares += static_cast<double>(s) * s;
        }
        samples += block.size();
    }
    const double rms = std::sqrt(sumOfSquares / static_cast<double>(samples));
    EXPECT_LT(peak, 1.0f) << "no sample at or beyond full scale";
    EXPECT_LT(rms, 0.12) << "the whole world no longer plays at once (RMS " << rms << ")";
    EXPECT_GT(rms, 0.01) << "the music plays";
}

} // namespace
