/*
 * Reads and writes the sound controls held in the current context; each is a separate atomic, so
 * another thread sees a change without a lock.
 */
#include "platform/audio/audio_settings.h"

#include "platform/core/context.h"

#include <algorithm>

namespace nf {

AudioControls& AudioSettings::controls() {
    return context().get<AudioControls>();
}

void AudioSettings::setMasterVolume(float volume) {
    controls().masterVolume.store(std::clamp(volume, 0.0f, 1.0f));
}

float AudioSettings::masterVolume() {
    return controls().masterVolume.load();
}

void AudioSettings::pauseAll() {
    controls().allPaused.store(true);
}

void AudioSettings::resumeAll() {
    controls().allPaused.store(false);
}

bool AudioSettings::allPaused() {
    return controls().allPaused.load();
}

} // namespace nf
