#include "platform/audio/audio_settings.h"

#include <algorithm>
#include <atomic>

namespace nf {
namespace {

// Read by the mixing thread while the main thread writes.
std::atomic<float> gMasterVolume{1.0f};
std::atomic<bool> gAllPaused{false};

} // namespace

void AudioSettings::setMasterVolume(float volume) {
    gMasterVolume.store(std::clamp(volume, 0.0f, 1.0f));
}

float AudioSettings::masterVolume() {
    return gMasterVolume.load();
}

void AudioSettings::pauseAll() {
    gAllPaused.store(true);
}

void AudioSettings::resumeAll() {
    gAllPaused.store(false);
}

bool AudioSettings::allPaused() {
    return gAllPaused.load();
}

} // namespace nf
