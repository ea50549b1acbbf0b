#pragma once
// Turns the voices of every scene into the sound the listener hears: interleaved stereo floats
// at the output rate, pulled by the sound card's thread (or by hand when headless). The main
// thread publishes each scene's voices once a frame; the mixer keeps its own play position per
// voice, from where the voice was when first seen, so the sound runs on smoothly between
// frames. Pitch resamples the clip (linear interpolation); volume changes, in each ear, ramp
// over 3 ms so they never click. A voice silent in both ears only moves on. Master volume and
// pause-all are read on every block. The sum goes through a limiter (output_limiter.h), so a
// loud moment is turned down, never clipped.
#include "platform/audio/audio_settings.h"
#include "platform/audio/output_limiter.h"
#include "platform/audio/voice_table.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace nf {

class VoiceMixer {
public:
    // Replaces what `table` (a scene's voices) plays. Voices left out stop.
    void publish(const void* table, const std::vector<Voice>& voices);
    // Stops everything `table` published (its scene is going).
    void withdraw(const void* table);
    // Adds the next `stereo.size() / 2` frames at `outputRate` [Units: Hz] into `stereo`
    // (interleaved left, right), each sample then kept within the limiter's ceiling.
    void mix(std::span<float> stereo, int outputRate);

private:
    struct Cursor {
        double frame = 0; // [Units: clip frames] next frame to play
        EarGains gain;    // gains at the end of the last block
        bool finished = false;
        std::uint64_t pass = 0; // last block the voice was heard in (to forget old voices)
    };
    void mixVoice(const Voice& v, Cursor& c, std::span<float> stereo, int outputRate,
                  EarGains targetGain);
    // Moves a voice that is silent in both ears on by the block without mixing it.
    static void skipVoice(const Voice& v, Cursor& c, size_t outFrames, double step);

    // Those of the engine running when the mixer was made.
    const AudioControls& controls_ = AudioSettings::controls();
    std::mutex mutex_;
    std::map<const void*, std::vector<Voice>> published_;
    std::unordered_map<VoiceId, Cursor> cursors_;
    std::uint64_t pass_ = 0;
    OutputLimiter limiter_;
};

// The running engine's mixer, the one its open device plays; every scene publishes to it.
VoiceMixer& outputMixer();

} // namespace nf
