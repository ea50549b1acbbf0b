/*
 * Pauses the running voices of the engine's two scenes and remembers their ids in the engine's
 * context, so that release wakes those voices alone. The output-wide pause is set and lifted
 * alongside.
 */
#include "platform/audio/held_sound.h"

#include "platform/audio/audio_scene.h"
#include "platform/audio/audio_settings.h"
#include "platform/scene/engine.h"

#include <vector>

namespace nf {
namespace {

// Ids rather than pointers, since voices may end or move in memory meanwhile.
struct HeldSound {
    std::vector<VoiceId> voices;
};

template <class Visit> void eachVoiceTable(Engine& engine, Visit visit) {
    for (Scene* scene : {&engine.persistentScene(), &engine.scene()})
        if (AudioScene* audio = scene->findSystem<AudioScene>())
            visit(audio->voices());
}

} // namespace

void holdAllSound(Engine& engine) {
    HeldSound& held = engine.context().get<HeldSound>();
    eachVoiceTable(engine, [&held](VoiceTable& table) {
        for (Voice& voice : table.voices())
            if (!voice.paused) {
                voice.paused = true;
                held.voices.push_back(voice.id);
            }
    });
    AudioSettings::pauseAll();
}

void releaseHeldSound(Engine& engine) {
    HeldSound& held = engine.context().get<HeldSound>();
    eachVoiceTable(engine, [&held](VoiceTable& table) {
        // Ids are unique across tables, so one list serves both scenes; an id not found here is
        // skipped.
        for (VoiceId id : held.voices)
            if (Voice* voice = table.find(id))
                voice->paused = false;
    });
    // Otherwise a later release could wake a voice the game has since paused itself.
    held.voices.clear();
    AudioSettings::resumeAll();
}

} // namespace nf
