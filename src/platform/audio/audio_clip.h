#pragma once
// A sound as PCM samples: mono or interleaved stereo, floats in [-1, 1], 44.1 kHz. Clips are
// shared assets (Assets::find<AudioClip>(name)); once made they never change, so the mixing
// thread reads them without locks.
#include <string>
#include <vector>

namespace nf {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100; // [Units: Hz] every clip the game makes

    // `samples` interleaved by channel; `channels` is 1 or 2; a trailing partial frame is
    // dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples,
              int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; } // [Units: Hz]
    int frames() const { return frames_; }         // samples per channel
    float length() const;                          // [Units: s] at pitch 1
    // One channel of one frame; a mono clip gives the same sample for either channel.
    float sample(int frame, int channel) const {
        return samples_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
    int frames_;
};

} // namespace nf
