#pragma once
// Small hand-made clips whose every sample a test can predict.
#include "platform/audio/audio_clip.h"

#include <memory>
#include <vector>

namespace nf::testing {

// Mono, `seconds` long, every sample `level`.
inline std::shared_ptr<AudioClip> steadyClip(float seconds, float level = 0.5f) {
    const auto frames = static_cast<size_t>(seconds * AudioClip::kSampleRate + 0.5f);
    return std::make_shared<AudioClip>("steady", 1, std::vector<float>(frames, level));
}

// Mono, `frames` long, sample i = (i + 1) / 1000: each position is recognisable.
inline std::shared_ptr<AudioClip> rampClip(int frames) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = static_cast<float>(i + 1) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", 1, std::move(s));
}

} // namespace nf::testing
