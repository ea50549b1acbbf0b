#pragma once
// What an engine is made with from the layers above the scene: how components are found by their
// registered type (delayed calls by name), and its systems. Nothing is made on first use: a
// system is there because the setup names it, and asking a scene for one it lacks is refused with
// a message naming it.
//
//   Engine
//   engine{EngineSetup().componentTypes(lookup).system<PhysicsWorld>().system<AudioScene>()};
//
// platform/app/platform_setup.h gives the setup with every system of the engine layer.
#include "platform/scene/component_types.h"
#include "platform/scene/scene_system.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace nf {

// A kind of system: one per engine when its type says `kOnePerEngine`, else one in every scene.
struct SystemKind {
    std::type_index type;
    bool onePerEngine;
    std::unique_ptr<SceneSystem> (*make)(Scene& home);
};

class EngineSetup {
public:
    // Adds a kind; the engine steps its systems by their declared stages, whatever the order here.
    template <class T> EngineSetup& system() {
        systems_.push_back({typeid(T), kIsOnePerEngine<T>, &make<T>});
        return *this;
    }
    EngineSetup& componentTypes(ComponentTypeLookup lookup) {
        componentTypes_ = lookup;
        return *this;
    }

    const std::vector<SystemKind>& systems() const { return systems_; }
    const ComponentTypeLookup& componentTypes() const { return componentTypes_; }

private:
    template <class T> static std::unique_ptr<SceneSystem> make(Scene& home) {
        return std::make_unique<T>(home);
    }

    std::vector<SystemKind> systems_;
    ComponentTypeLookup componentTypes_;
};

} // namespace nf
