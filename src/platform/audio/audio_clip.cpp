/*
 * Holds a clip's samples, either handed over whole or made by a worker that the second constructor
 * starts. Both ways store the samples first and set ready_ last with release order, so a thread
 * that sees ready() true also sees the finished samples.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace nf {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    check();
    // Integer division drops a partial frame: 5 stereo samples give 2 frames, and 4 samples are
    // kept. check() has to run before it, as it rules out 0 channels.
    frames_ = static_cast<int>(samples_.size()) / channels_;
    samples_.resize(static_cast<size_t>(frames_ * channels_));
    ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int channels, int frames,
                     std::function<std::vector<float>()> make, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames) {
    check();
    if (frames_ < 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\" needs a length of 0 or more");
    // The worker writes through this, so the clip must stay at its address until the worker ends.
    making_ = std::async(std::launch::async, [this, make = std::move(make)] {
        std::vector<float> made = make();
        made.resize(static_cast<size_t>(frames_ * channels_));
        samples_ = std::move(made);
        ready_.store(true, std::memory_order_release);
    });
}

AudioClip::~AudioClip() = default;

void AudioClip::check() const {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\" needs 1 or 2 channels");
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\" needs a positive sample rate");
}

const std::vector<float>& AudioClip::samples() const {
    // A clip made with its samples has no valid future, and waiting on one is undefined.
    if (making_.valid() && !ready())
        making_.wait();
    return samples_;
}

float AudioClip::length() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

} // namespace nf
