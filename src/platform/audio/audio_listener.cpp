#include "platform/audio/audio_listener.h"

#include "platform/reflect/registry.h"
// Without a listener the ears are the screen camera's: the sound's one include of the renderer.
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

#include <cstdint>

namespace nf {

NF_COMPONENT(AudioListener) {}

namespace {

// The listener last found, per engine.
struct ListenerSearch {
    Ref<AudioListener> found;
    // Starts at -1 so that a first call in frame 0 still searches.
    std::int64_t searchedInFrame = -1;
};

AudioListener* activeListener(Engine& engine) {
    ListenerSearch& search = engine.context().get<ListenerSearch>();
    AudioListener* listener = search.found.get();
    if (listener && listener->isActiveAndEnabled())
        return listener;
    if (search.searchedInFrame != engine.time().frameCount) {
        search.searchedInFrame = engine.time().frameCount;
        search.found = engine.findFirst<AudioListener>();
    }
    listener = search.found.get();
    return listener && listener->isActiveAndEnabled() ? listener : nullptr;
}

// The camera drawn last onto the screen, the one the player sees through; null without one.
const Camera* screenCamera(Engine& engine) {
    const Camera* best = nullptr;
    for (Scene* scene : {&engine.persistentScene(), &engine.scene()})
        if (const RenderWorld* world = scene->findSystem<RenderWorld>())
            for (const Camera* camera : world->cameras())
                if (!camera->targetTexture && (!best || camera->depth > best->depth))
                    best = camera;
    return best;
}

} // namespace

ListenerPose currentListener(Engine& engine) {
    const Component* ears = activeListener(engine);
    if (!ears)
        ears = screenCamera(engine);
    if (!ears)
        return {};
    return {ears->transform().position(), ears->transform().right()};
}

} // namespace nf
