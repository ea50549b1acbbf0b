/*
 * Keeps a scene's voices in a plain vector: start() adds one, update() moves them on by real time
 * and drops the ended ones, and the stop calls erase by id or owner. Levels are clamped on their
 * way in, so readers can use them as they are. Pointers from find() hold only until voices are
 * next added or erased.
 */
#include "platform/audio/voice_table.h"

#include "platform/audio/audio_settings.h"
#include "platform/time/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace nf {
namespace {

// Shared by all tables, so an id names one voice across scenes. Counting from 1 leaves 0 for no
// voice.
std::atomic<VoiceId> gNextVoiceId{1};

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float clampPitch(float pitch) {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

// Seconds at pitch 1. Relies on start() having refused null and empty clips.
double lengthOf(const Voice& v) {
    return static_cast<double>(v.clip->frames()) / v.clip->sampleRate();
}

// Frame times are floats: a voice within the clock's tolerance of its end has ended, so ten
// 0.05 s frames finish a 0.5 s clip.
bool ended(const Voice& v) {
    return !v.loop && v.position >= lengthOf(v) - kTimeEpsilon;
}

} // namespace

VoiceId VoiceTable::start(const void* owner, VoiceStart s) {
    if (!s.clip || s.clip->frames() == 0)
        return 0;
    Voice v;
    v.id = gNextVoiceId.fetch_add(1);
    v.owner = owner;
    v.clip = std::move(s.clip);
    // Volume, pitch and place go through the same clamping here as in later changes.
    v.setLevels(s.volume, s.pitch, s.place);
    v.scale = clampUnit(s.scale);
    v.loop = s.loop;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void VoiceTable::stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceTable::stopOwner(const void* owner) {
    std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void VoiceTable::setOwnerPaused(const void* owner, bool paused) {
    for (Voice& v : voices_)
        if (v.owner == owner)
            v.paused = paused;
}

void Voice::setLevels(float newVolume, float newPitch, VoicePlace newPlace) {
    volume = clampUnit(newVolume);
    pitch = clampPitch(newPitch);
    place = {clampUnit(newPlace.gain), std::clamp(newPlace.pan, -1.0f, 1.0f)};
}

const Voice* VoiceTable::find(VoiceId id) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

Voice* VoiceTable::find(VoiceId id) {
    // Drops only the const added for the shared search; this overload runs on a non-const table.
    return const_cast<Voice*>(std::as_const(*this).find(id));
}

bool VoiceTable::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && !v->paused;
}

bool VoiceTable::ownerPlaying(const void* owner) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [owner](const Voice& v) { return v.owner == owner && !v.paused; });
}

float VoiceTable::effectiveGain(VoiceId id) const {
    const Voice* v = find(id);
    if (!v || v->paused || AudioSettings::allPaused())
        return 0;
    // For example, volume 0.5, scale 0.5, place gain 1 and master 0.8 give 0.2.
    return v->volume * v->scale * v->place.gain * AudioSettings::masterVolume();
}

void VoiceTable::update(float realSeconds) {
    if (AudioSettings::allPaused() || realSeconds <= 0)
        return;
    for (Voice& v : voices_) {
        if (v.paused)
            continue;
        // Position is in clip seconds, so a 0.05 s frame at pitch 2 moves it by 0.1.
        v.position += static_cast<double>(realSeconds) * v.pitch;
        // Keeps the overshoot, so the loop stays in time: 1.02 in a 1 s clip becomes 0.02. A step
        // longer than the clip wraps too.
        if (v.loop)
            v.position = std::fmod(v.position, lengthOf(v));
    }
    // Erased after the walk, because erasing inside it would invalidate the loop's iterators.
    std::erase_if(voices_, ended);
}

} // namespace nf
