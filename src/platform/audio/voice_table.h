#pragma once
// What is playing, apart from any sound card: the voices of one scene, each a clip with a
// position that advances with real time at its pitch. Non-looping voices end by themselves at
// the end of their clip; looping ones wrap. Game logic asks this model (is it playing, where
// is it), so it behaves the same with a sound card, headless, or with no device at all. The
// mixer (voice_mixer.h) renders a copy of it.
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_place.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace nf {

using VoiceId = std::uint64_t; // 0: no voice; ids are never reused in a process

inline constexpr float kMinPitch = 0.1f; // playback speed limits: slower or faster than this
inline constexpr float kMaxPitch = 3.0f; // is clamped

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip; // [Limit: not null, at least one frame]
    float volume = 1;                      // [0, 1] clamped
    float pitch = 1;                       // [kMinPitch, kMaxPitch] clamped
    bool loop = false;
    float scale = 1;    // [0, 1] clamped: a one-shot's share of its owner's volume
    VoicePlace place{}; // where it is heard from; the default has no place
};

struct Voice {
    VoiceId id = 0;
    const void* owner = nullptr; // who started it (an audio source); only compared
    std::shared_ptr<const AudioClip> clip;
    double position = 0; // [Units: s] into the clip, [0, length)
    float volume = 1;    // [0, 1]
    float scale = 1;     // [0, 1]
    float pitch = 1;     // [kMinPitch, kMaxPitch]; 2 plays twice as fast
    bool loop = false;
    bool paused = false;
    VoicePlace place; // gain [0, 1] and pan [-1, 1], clamped

    // Volume, pitch and place, clamped to their ranges.
    void setLevels(float newVolume, float newPitch, VoicePlace newPlace = {});
};

class VoiceTable {
public:
    // Starts a voice at the clip's beginning; 0 (nothing started) without a usable clip.
    VoiceId start(const void* owner, VoiceStart start);
    void stop(VoiceId id);
    void stopOwner(const void* owner);
    void setOwnerPaused(const void* owner, bool paused);

    // Null once the voice has ended or was stopped.
    const Voice* find(VoiceId id) const;
    Voice* find(VoiceId id);
    // Sounding now: exists and is not paused.
    bool isPlaying(VoiceId id) const;
    bool ownerPlaying(const void* owner) const;
    // What the listener hears of the voice, 0 to 1: volume x scale x the fade of its place x
    // master volume (the nearer ear hears all of it), and 0 while it or all sound is paused, or
    // when it has ended.
    float effectiveGain(VoiceId id) const;

    // Advances every running voice by `realSeconds` x its pitch, ending non-looping voices
    // that reach their clip's end. Nothing moves while all sound is paused.
    void update(float realSeconds);

    const std::vector<Voice>& voices() const { return voices_; }
    std::vector<Voice>& voices() { return voices_; }

private:
    std::vector<Voice> voices_;
};

} // namespace nf
