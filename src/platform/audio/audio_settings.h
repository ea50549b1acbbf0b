#pragma once
// The engine's sound controls: the master volume every voice is multiplied by, and a pause of
// all sound (the application pauses while it is in the background). Both act on the output at
// once, from any point of the frame, and survive scene loads. Start: volume 1, not paused.
#include <atomic>

namespace nf {

// Read by the sound card's thread while the main thread writes.
struct AudioControls {
    std::atomic<float> masterVolume{1.0f}; // [0, 1]
    std::atomic<bool> allPaused{false};
};

class AudioSettings {
public:
    // [0, 1], clamped; 0 silences every voice immediately (voices keep running).
    static void setMasterVolume(float volume);
    static float masterVolume();

    // While paused no voice advances and the output is silent; resumeAll goes on where it was.
    static void pauseAll();
    static void resumeAll();
    static bool allPaused();

    // The running engine's controls. A mixer keeps them from its making, so the sound card's
    // thread reads them without asking which engine runs.
    static AudioControls& controls();
};

} // namespace nf
