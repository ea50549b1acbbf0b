#include "platform/audio/voice_mixer.h"

#include "platform/core/context.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {

// A volume change is spread over this many output frames (~3 ms): quick enough to count as
// at once, slow enough not to click.
constexpr size_t kRampFrames = 128;

} // namespace

void VoiceMixer::publish(const void* table, const std::vector<Voice>& voices) {
    std::lock_guard lock(mutex_);
    published_[table] = voices;
}

void VoiceMixer::withdraw(const void* table) {
    std::lock_guard lock(mutex_);
    published_.erase(table);
}

void VoiceMixer::mix(std::span<float> stereo, int outputRate) {
    std::lock_guard lock(mutex_);
    // Paused: silence, and every voice keeps its place.
    if (controls_.allPaused.load())
        return;
    ++pass_;
    const float master = controls_.masterVolume.load();
    for (const auto& [table, voices] : published_) {
        for (const Voice& v : voices) {
            // A clip still being made is silent; its voice joins in where the game's clock has
            // it by then (the cursor starts from the voice's position once the clip is ready).
            if (!v.clip->ready())
                continue;
            const double start = v.position * v.clip->sampleRate();
            Cursor& c = cursors_.try_emplace(v.id, Cursor{start, v.volume * v.scale * master})
                            .first->second;
            c.pass = pass_;
            if (!v.paused && !c.finished)
                mixVoice(v, c, stereo, outputRate, v.volume * v.scale * master);
        }
    }
    std::erase_if(cursors_, [this](const auto& entry) { return entry.second.pass != pass_; });
    for (float& s : stereo)
        s = std::clamp(s, -1.0f, 1.0f);
}

void VoiceMixer::mixVoice(const Voice& v, Cursor& c, std::span<float> stereo, int outputRate,
                          float targetGain) {
    const AudioClip& clip = *v.clip;
    const int frames = clip.frames();
    const double step = static_cast<double>(v.pitch) * clip.sampleRate() / outputRate;
    const size_t outFrames = stereo.size() / 2;
    const float startGain = c.gain;
    for (size_t i = 0; i < outFrames; ++i, c.frame += step) {
        if (c.frame >= frames) {
            if (!v.loop) {
                c.finished = true;
                break;
            }
            c.frame = std::fmod(c.frame, static_cast<double>(frames));
        }
        const int at = static_cast<int>(c.frame);
        const int next = at + 1 < frames ? at + 1 : (v.loop ? 0 : at);
        const float frac = static_cast<float>(c.frame - at);
        const float ramp =
            std::min(static_cast<float>(i + 1) / static_cast<float>(kRampFrames), 1.0f);
        const float gain = startGain + (targetGain - startGain) * ramp;
        for (int ch = 0; ch < 2; ++ch) {
            const float a = clip.sample(at, ch);
            const float b = clip.sample(next, ch);
            stereo[i * 2 + static_cast<size_t>(ch)] += (a + (b - a) * frac) * gain;
        }
    }
    c.gain = targetGain;
}

VoiceMixer& outputMixer() {
    return context().get<VoiceMixer>();
}

} // namespace nf
