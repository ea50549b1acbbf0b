/*
 * Moves render components between the worlds of different scenes, either after their objects have
 * changed scene or because this world is being destroyed.
 */
#include "platform/render/render_world.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"

namespace nf {

template <class T> void RenderWorld::relocate(std::vector<T*>& items, bool dying) {
    // Walk from the back: remove fills the hole with the last item, which has then already been
    // visited, so none is skipped.
    for (size_t i = items.size(); i-- > 0;) {
        T& item = *items[i];
        Scene& home = item.gameObject().scene();
        if (&home == &scene() && !dying)
            continue;
        // Remove comes first, since add overwrites the slot whose index remove reads.
        remove(item);
        if (&home != &scene())
            home.system<RenderWorld>().add(item);
    }
}

RenderWorld::~RenderWorld() {
    relocate(cameras_, true);
    relocate(renderers_, true);
    relocate(lights_, true);
    relocate(particles_, true);
    relocate(settings_, true);
}

void RenderWorld::relocateMoved() {
    relocate(cameras_, false);
    relocate(renderers_, false);
    relocate(lights_, false);
    relocate(particles_, false);
    relocate(settings_, false);
}

} // namespace nf
