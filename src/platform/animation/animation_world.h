#pragma once
// The animators of an engine whose bones wait for their pose (scene.system<AnimationWorld>(),
// shared by the loaded level and the objects kept through loads). An animator that is not posed
// unseen (Animator::poseUnseen false) leaves its bones as they are until a camera is about to
// draw it or the world's state is read as a whole; they then take the pose they are due, the same
// one they would have had if they had been posed on every frame.
#include "platform/core/math.h"
#include "platform/scene/scene_system.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace nf {

class Animator;

class AnimationWorld : public SceneSystem {
public:
    static constexpr bool kOnePerEngine = true;
    using SceneSystem::SceneSystem;

    // Poses the waiting animators on active objects for which `seen(center, radius)` holds: a
    // sphere (world position, metres) that holds the animated figure in every pose.
    void poseSeen(const std::function<bool(Vec3 center, float radius)>& seen);
    // Poses every waiting animator, before something reads every object's pose.
    void poseAll();
    size_t waitingCount() const { return waiting_.size(); }

private:
    friend class Animator;
    void wait(Animator& animator);
    void stopWaiting(Animator& animator);

    std::vector<Animator*> waiting_; // in no particular order: each poses only its own bones
};

// Poses every waiting animator of the engine that `scene` belongs to (none when it has none).
void poseWaitingAnimators(Scene& scene);

} // namespace nf
