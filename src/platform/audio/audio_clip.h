#pragma once
// A sound as PCM samples: mono or interleaved stereo, floats in [-1, 1], 44.1 kHz. Clips are
// shared assets (Assets::find<AudioClip>(name)); once made they never change, so the mixing
// thread reads them without locks.
//
// A clip can also be made ahead of its samples (long ones, made on a worker so that a scene load
// does not wait for them): its length is known at once, its samples arrive when ready() turns
// true. Until then it plays as silence.
#include <atomic>
#include <functional>
#include <future>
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
    // A clip of `frames` frames whose samples `make` returns on a worker thread (`make` must
    // return frames * channels samples; a different count is cut or padded with silence).
    AudioClip(std::string name, int channels, int frames, std::function<std::vector<float>()> make,
              int sampleRate = kSampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; } // [Units: Hz]
    int frames() const { return frames_; }         // samples per channel
    float length() const;                          // [Units: s] at pitch 1
    // Whether the samples are there (always, for a clip made with them). Any thread.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // One channel of one frame; a mono clip gives the same sample for either channel. Only once
    // ready() (the mixer checks; everyone else reads through samples()).
    float sample(int frame, int channel) const {
        return samples_[static_cast<size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }
    // Waits for the samples of a clip made ahead of them.
    const std::vector<float>& samples() const;

private:
    void check() const;

    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
    int frames_;
    std::atomic<bool> ready_{false};
    std::future<void> making_; // last: its destructor waits for the worker before the rest goes
};

} // namespace nf
