#pragma once
// A per-scene service (physics world, navigation, renderer lists) that the engine steps.
namespace nf {

class Scene;

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    Scene& scene() const { return scene_; }

    // After the components' fixedUpdate, once per physics tick; `step` in seconds.
    virtual void fixedStep(float /*step*/) {}
    // Once per frame after its physics ticks, before update; `tickFraction` in [0, 1) is how far
    // the frame has gone from the last tick towards the next.
    virtual void afterFixedSteps(float /*tickFraction*/) {}
    // After the components' lateUpdate, once per frame; `deltaTime` in seconds (scaled).
    virtual void frameStep(float /*deltaTime*/) {}

private:
    Scene& scene_;
};

} // namespace nf
