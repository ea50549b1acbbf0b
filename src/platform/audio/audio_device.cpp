#include "platform/audio/audio_device.h"

#include "platform/audio/voice_mixer.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace nf {
namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024; // ~23 ms per pull of the sound card

AudioDevice* gCurrent = nullptr;

// SDL_mixer's music hook, on SDL's audio thread: the buffer holds silence on entry.
void SDLCALL feedSoundCard(void* mixer, Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    static_cast<VoiceMixer*>(mixer)->mix(std::span<float>(samples, count),
                                         AudioDevice::kSampleRate);
}

// Opens SDL's audio and the mixer on it; false (with the warning logged) when it cannot.
bool openSoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, the hook always gets floats.
    if (Mix_OpenAudioDevice(AudioDevice::kSampleRate, AUDIO_F32SYS, kChannels, kBlockFrames,
                            nullptr, 0) != 0) {
        logWarning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_HookMusic(feedSoundCard, &outputMixer());
    return true;
}

void closeSoundCard() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void claimCurrent() {
    if (gCurrent)
        throw std::logic_error("an audio device is already open");
}

} // namespace

AudioDevice::AudioDevice(bool sound) : sound_(sound) {
    gCurrent = this;
}

AudioDevice::~AudioDevice() {
    if (sound_)
        closeSoundCard();
    gCurrent = nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    claimCurrent();
    return std::unique_ptr<AudioDevice>(new AudioDevice(openSoundCard()));
}

std::unique_ptr<AudioDevice> AudioDevice::openHeadless() {
    claimCurrent();
    return std::unique_ptr<AudioDevice>(new AudioDevice(false));
}

AudioDevice* AudioDevice::current() {
    return gCurrent;
}

bool AudioDevice::pull(std::span<float> stereo) {
    if (sound_)
        return false;
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    outputMixer().mix(stereo, kSampleRate);
    return true;
}

} // namespace nf
