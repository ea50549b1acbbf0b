#pragma once
// A sound that an object plays: one clip, looping or once, at a volume and a pitch. Scene
// fields: "clip" (a clip name: the program gives the names, see Assets::setMaker), "loop",
// "volume", "pitch", "playOnAwake", "spatial", "minDistance", "maxDistance". Callable by name:
// "play", "stop", "pause", "unPause".
//
// Without "spatial" a sound is heard the same wherever it is (music, clicks, the player's own
// gun). A spatial sound has a place: the object's position, heard from the AudioListener
// (audio_listener.h). It is full within minDistance, fades with the inverse of the distance to
// silence at maxDistance, and leans to the ear on its side. Its place is taken when it starts
// (one-shots too) and again at the end of every frame, so it follows the object and the
// listener.
//
// Field changes (volume, pitch, loop) reach the playing sound at the end of the frame. A
// source whose object becomes inactive, or that is disabled or destroyed, stops all its sound;
// playing it while inactive does nothing. A source moved into another scene (kept through
// scene loads) leaves the sound it was making behind, to end with the old scene. Sounds advance
// with real time, from the frame in which they start: a non-looping clip of length L at pitch p
// stops by itself L / p seconds later, and isPlaying() is false from the next frame on.
#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_table.h"
#include "platform/scene/component.h"

#include <memory>

namespace nf {

class Scene;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;        // [0, 1] clamped when applied
    float pitch = 1;         // [Limit: 0.1 to 3, clamped when applied] playback speed and tone
    bool playOnAwake = true; // plays each time its object becomes active
    bool spatial = false;    // heard from its place in the world rather than everywhere alike
    float minDistance = 1;   // [Units: m] [Limit: > 0] spatial: full volume this close
    float maxDistance = 50;  // [Units: m] [Limit: >= minDistance] spatial: silent this far

    // Plays the clip from its start (again, if it is playing); one-shots go on.
    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    // Holds the clip and the one-shots where they are; unPause() goes on from there.
    void pause();
    void unPause();
    // True while the clip or a one-shot of this source sounds (false while paused).
    bool isPlaying() const;
    // Plays `oneShot` once beside the clip, at volume x `volumeScale` ([0, 1]) and the
    // source's pitch, without cutting the clip or other one-shots. Nothing without a clip.
    void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // [Units: s] length of `clip` at pitch 1; 0 without a clip.
    float clipLength() const;
    // [Units: s] play position of the clip, 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void lateUpdate() override; // hands the fields to the playing sound
    void onDisable() override;

private:
    // The voices of the scene the source plays in; null while disabled or after a move.
    VoiceTable* voices() const;
    // After a move into another scene, plays in that one.
    void followScene();
    // Its place as heard now; no place unless spatial.
    VoicePlace place() const;

    Scene* home_ = nullptr; // the scene it plays in while enabled; only compared
    VoiceId main_ = 0;      // the clip's voice
};

} // namespace nf
