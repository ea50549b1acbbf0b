#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace nf {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + name_ + "\" needs 1 or 2 channels");
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip \"" + name_ + "\" needs a positive sample rate");
    frames_ = static_cast<int>(samples_.size()) / channels_;
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

float AudioClip::length() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

} // namespace nf
