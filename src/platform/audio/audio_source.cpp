/*
 * Turns the fields and calls of a source into voices in the VoiceTable of its scene. Voices carry
 * the source's address as owner, and main_ singles out the clip's own voice from the one-shots.
 * Calls that change sound run followScene() first, then ask voices() for a table, which is null
 * unless the source is enabled. lateUpdate() hands the current fields to the voices each frame.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_scene.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

#include <optional>

namespace nf {

// Scene data and calls by name use these strings, so they must stay as they are when a member is
// renamed.
NF_COMPONENT(AudioSource) {
    t.field("clip", &AudioSource::clip);
    t.field("loop", &AudioSource::loop);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("spatial", &AudioSource::spatial);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.method("play", &AudioSource::play);
    t.method("stop", &AudioSource::stop);
    t.method("pause", &AudioSource::pause);
    t.method("unPause", &AudioSource::unPause);
}

VoiceTable* AudioSource::voices() const {
    // The home scene is never reached through home_: after a move it may be gone.
    Scene& scene = gameObject().scene();
    return &scene == home_ ? &scene.system<AudioScene>().voices() : nullptr;
}

// A null home_ stays null, so a disabled source remains silent. main_ is dropped because its voice
// lives in the old scene's table.
void AudioSource::followScene() {
    if (home_ && home_ != &gameObject().scene()) {
        home_ = &gameObject().scene();
        main_ = 0;
    }
}

VoicePlace AudioSource::place() const {
    if (!spatial)
        return {};
    return placeSound(currentListener(gameObject().scene().engine()), transform().position(),
                      minDistance, maxDistance);
}

void AudioSource::onEnable() {
    // Must come before play(), which finds no table while home_ is null.
    home_ = &gameObject().scene();
    if (playOnAwake)
        play();
}

void AudioSource::lateUpdate() {
    followScene();
    VoiceTable* table = voices();
    if (!table)
        return;
    // One walk over the scene's voices; where the source is heard from is worked out only when
    // it has a voice (most sources are silent most of the time).
    std::optional<VoicePlace> heard;
    for (Voice& v : table->voices())
        if (v.owner == this) {
            if (!heard)
                heard = place();
            // The voice's scale is left alone, so a one-shot keeps its own share of the volume.
            v.setLevels(volume, pitch, *heard);
            if (v.id == main_)
                v.loop = loop;
        }
}

void AudioSource::onDisable() {
    // Must run before home_ is cleared: without a table the voices would play on under this owner.
    stop();
    home_ = nullptr;
}

void AudioSource::play() {
    followScene();
    if (VoiceTable* table = voices()) {
        // Removes only the clip's voice; an id of 0 matches none. With no usable clip, start()
        // then returns 0, so the old sound still ends.
        table->stop(main_);
        main_ = table->start(this, {clip, volume, pitch, loop, 1, place()});
    }
}

void AudioSource::stop() {
    followScene();
    if (VoiceTable* table = voices())
        table->stopOwner(this);
    main_ = 0;
}

void AudioSource::pause() {
    followScene();
    if (VoiceTable* table = voices())
        table->setOwnerPaused(this, true);
}

void AudioSource::unPause() {
    followScene();
    if (VoiceTable* table = voices())
        table->setOwnerPaused(this, false);
}

bool AudioSource::isPlaying() const {
    // Queries don't follow a move, so they report silence until lateUpdate() or a sound call does.
    const VoiceTable* table = voices();
    return table && table->ownerPlaying(this);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    followScene();
    if (VoiceTable* table = voices())
        table->start(this, {std::move(oneShot), volume, pitch, false, volumeScale, place()});
}

float AudioSource::clipLength() const {
    return clip ? clip->length() : 0.0f;
}

float AudioSource::time() const {
    const VoiceTable* table = voices();
    const Voice* v = table ? table->find(main_) : nullptr;
    // Counted in clip seconds: after 1 s at pitch 2 this reads 2.
    return v ? static_cast<float>(v->position) : 0.0f;
}

} // namespace nf
