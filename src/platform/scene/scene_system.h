#pragma once
// A service the engine steps beside the components: the physics world, navigation, the sound of
// a scene, the renderer's and the UI's lists. An engine has the kinds its setup names (see
// engine_setup.h), made with it and with each of its scenes.
//
// Most kinds live one per scene. A kind that says `static constexpr bool kOnePerEngine = true;`
// is one per engine, shared by the loaded scene and the scene of objects kept through loads, so
// a kept body rests on the loaded level's floor and a kept agent walks the level's mesh.
namespace nf {

class Scene;

// Whether a kind of system is one per engine (see above).
template <class T> constexpr bool kIsOnePerEngine = requires {
    T::kOnePerEngine;
};

// Where a system steps, lowest first, in the physics tick and in the frame step alike. Each kind
// declares its own, so the order never depends on which system was asked for first.
enum class SystemStage {
    Physics,    // rigid bodies move and report their contacts
    Navigation, // agents move on the mesh, after the bodies they stand among
    Audio,      // voices follow their sources, after lateUpdate moved them
    Passive,    // lists and caches that never step
};

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(&scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // The scene it serves; for a system of the engine, the loaded level.
    Scene& scene() const { return *scene_; }

    virtual SystemStage stage() const { return SystemStage::Passive; }
    // After the components' fixedUpdate, once per physics tick; `step` in seconds.
    virtual void fixedStep(float /*step*/) {}
    // Once per frame after its physics ticks, before update; `tickFraction` in [0, 1) is how far
    // the frame has gone from the last tick towards the next.
    virtual void afterFixedSteps(float /*tickFraction*/) {}
    // After the components' lateUpdate, once per frame; `deltaTime` in seconds (scaled).
    virtual void frameStep(float /*deltaTime*/) {}
    // A system of the engine: the level in scene() is about to go as a whole. The system may let
    // go of all the level's parts at once; their components then find themselves already out.
    virtual void levelUnloading() {}
    // A system of the engine: a level is about to load into scene(), which is still empty;
    // what the last level left goes.
    virtual void levelLoading() {}
    // A system of the engine: the level in scene() has just been loaded (or replaced).
    virtual void levelLoaded() {}

private:
    friend class SystemSet;
    Scene* scene_;
};

} // namespace nf
