/*
 * Chains one EngineSetup value from the component types that the reflection registry reports at
 * the time of the call and the systems of the engine layer, from physics to prefab templates; an
 * engine built from it needs no further registration of these.
 */
#include "platform/app/platform_setup.h"

#include "platform/animation/animation_world.h"
#include "platform/audio/audio_scene.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/prefab_templates.h"
#include "platform/reflect/registry.h"
#include "platform/render/render_world.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_focus.h"

namespace nf {

EngineSetup platformSetup() {
    return EngineSetup()
        .componentTypes(registeredComponentTypes())
        .system<PhysicsWorld>()
        .system<NavigationWorld>()
        .system<AnimationWorld>()
        .system<AudioScene>()
        .system<RenderWorld>()
        .system<CanvasList>()
        .system<EventSystem>()
        .system<UiFocus>()
        .system<PrefabTemplates>();
}

} // namespace nf
