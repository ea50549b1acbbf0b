#pragma once
// Process-wide sound controls: the master volume every voice is multiplied by, and a pause of
// all sound (the application pauses while it is in the background). Both act on the output at
// once, from any point of the frame, and survive scene loads. Start: volume 1, not paused.
namespace nf {

class AudioSettings {
public:
    // [0, 1], clamped; 0 silences every voice immediately (voices keep running).
    static void setMasterVolume(float volume);
    static float masterVolume();

    // While paused no voice advances and the output is silent; resumeAll goes on where it was.
    static void pauseAll();
    static void resumeAll();
    static bool allPaused();
};

} // namespace nf
