/*
 * Carries out the answer to each system event by calling the engine, the sound and the store
 * writer in a set order, then hands the event to the watcher if one is set. The watcher is kept in
 * the current context, so setting one and answering events must happen under the same context.
 * Kinds that are not app events return early and never reach it.
 */
#include "platform/app/app_lifecycle.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/held_sound.h"
#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/mesh.h"
#include "platform/scene/engine.h"
#include "platform/storage/write_behind.h"

#include <string>

namespace nf {
namespace {

struct AppEventWatcher {
    std::function<void(InputEvent::Kind)> watch;
};

std::string counted(size_t count, const char* one, const char* many) {
    // Only exactly 1 takes the singular: a count of 0 reads "0 sounds".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void letGoOfWhatCanBeMadeAgain() {
    const size_t prefabs = dropPrefabFiles();
    const size_t sounds = Assets::dropUnusedMade<AudioClip>();
    const size_t meshes = Assets::dropUnusedMade<Mesh>();
    logWarning("low memory: let go of " + counted(prefabs, "prefab file", "prefab files") + ", " +
               counted(sounds, "sound", "sounds") + " and " + counted(meshes, "mesh", "meshes") +
               " not in use; they are made again when next needed");
}

} // namespace

void answerAppEvent(Engine& engine, InputEvent::Kind event) {
    switch (event) {
    case InputEvent::Kind::Background:
        // Components hear of the pause before the wait below, so what their handlers hand to the
        // store writer is waited for too.
        engine.applicationPause(true);
        holdAllSound(engine);
        waitForStoreWriter();
        break;
    case InputEvent::Kind::Foreground:
        releaseHeldSound(engine);
        engine.applicationPause(false);
        break;
    case InputEvent::Kind::LowMemory:
        letGoOfWhatCanBeMadeAgain();
        break;
    case InputEvent::Kind::Terminate:
        waitForStoreWriter();
        engine.quit();
        break;
    default:
        return; // not an app event
    }
    if (const auto& watch = context().get<AppEventWatcher>().watch)
        watch(event);
}

void setAppEventWatcher(std::function<void(InputEvent::Kind)> watcher) {
    context().get<AppEventWatcher>().watch = std::move(watcher);
}

} // namespace nf
