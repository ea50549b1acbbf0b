// The sound of a world of 150 looping sources spread over 600 m, heard from its middle: the main
// thread's frame (each source places its sound), and the sound card's pull of one block from the
// mixer, where what is out of earshot is only moved on.
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/voice_mixer.h"
#include "platform/scene/engine.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kSources = 150;
constexpr float kFrame = 1.0f / 60; // [Units: s]
constexpr size_t kBlockFrames = 1024;

struct LoudWorld {
    LoudWorld() {
        engine.scene().createObject("Ears").addComponent<nf::AudioListener>();
        auto clip = std::make_shared<nf::AudioClip>("tone", 1, std::vector<float>(44100, 0.1f));
        for (int i = 0; i < kSources; ++i) {
            nf::GameObject& o = engine.scene().createObject("Speaker");
            o.transform().setPosition(
                {static_cast<float>(i % 15) * 40 - 300, 0, static_cast<float>(i / 15) * 60 - 300});
            auto& source = o.addComponent<nf::AudioSource>();
            source.clip = clip;
            source.loop = true;
            source.spatial = true;
            source.minDistance = 5;
            source.maxDistance = 60;
            source.play();
        }
        engine.frame(kFrame);
    }
    nf::Engine engine{nf::platformSetup()};
};

void BM_Audio_PlaceSourcesInAFrame(benchmark::State& state) {
    LoudWorld world;
    for (auto _ : state)
        world.engine.frame(kFrame);
}
BENCHMARK(BM_Audio_PlaceSourcesInAFrame);

void BM_Audio_MixABlock(benchmark::State& state) {
    LoudWorld world;
    std::vector<float> stereo(kBlockFrames * 2);
    for (auto _ : state) {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        nf::outputMixer().mix(stereo, nf::AudioDevice::kSampleRate);
        benchmark::DoNotOptimize(stereo.data());
    }
}
BENCHMARK(BM_Audio_MixABlock);

} // namespace
