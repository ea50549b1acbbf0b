#pragma once
// The sound output. The application opens one device when it starts and lets it go at exit:
//
//   auto audio = AudioDevice::openDefault();   // or openHeadless() for --headless and tests
//   ... run frames; AudioSettings::pauseAll() / resumeAll() while in the background ...
//   audio.reset();                              // before SDL_Quit
//
// Game logic does not depend on the device: audio sources keep their state (is playing, play
// position advanced by real frame time) with a sound card, headless, or with no device open.
// The sound card runs 44.1 kHz stereo through SDL2_mixer, whose music hook feeds it from
// outputMixer() on SDL's audio thread.
#include <memory>
#include <span>

namespace nf {

class AudioDevice {
public:
    static constexpr int kSampleRate = 44100; // [Units: Hz] output rate of either kind

    // Opens the system's default sound output. With no usable one (no card, no driver) it
    // logs the reason as a warning and returns a headless device, so the game runs on silent.
    // Throws std::logic_error when a device is already open.
    static std::unique_ptr<AudioDevice> openDefault();
    // A device with no sound card: nothing is heard; pull() renders what would be.
    static std::unique_ptr<AudioDevice> openHeadless();
    // The open device, or null.
    static AudioDevice* current();

    ~AudioDevice(); // closes it
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when sound goes to a sound card.
    bool hasSound() const { return sound_; }
    // Headless only: mixes the next `stereo.size() / 2` frames of output into `stereo`
    // (interleaved left, right, overwritten), as a sound card would pull them. False, and
    // nothing written, on a sound device, whose own thread pulls.
    bool pull(std::span<float> stereo);

private:
    explicit AudioDevice(bool sound);
    bool sound_;
};

} // namespace nf
