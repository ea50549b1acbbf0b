/*
 * Keeps the waiting animators in an unordered array in which each animator remembers its own slot,
 * so that joining and leaving need no search, and posing one takes it off the array.
 */
#include "platform/animation/animation_world.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace nf {

void AnimationWorld::wait(Animator& animator) {
    animator.waitSlot_ = waiting_.size();
    waiting_.push_back(&animator);
}

// The animator must be waiting, as its slot is used unchecked. The last entry fills the gap:
// taking A out of A, B, C leaves C, B, with C's slot now 0.
void AnimationWorld::stopWaiting(Animator& animator) {
    const size_t slot = animator.waitSlot_;
    if (slot + 1 != waiting_.size()) {
        waiting_[slot] = waiting_.back();
        waiting_[slot]->waitSlot_ = slot;
    }
    waiting_.pop_back();
    animator.waitSlot_ = Animator::kNotWaiting;
}

void AnimationWorld::poseSeen(const std::function<bool(Vec3, float)>& seen) {
    // From the back: a posed animator leaves its slot to the last one, already looked at.
    for (size_t i = waiting_.size(); i-- > 0;) {
        Animator& animator = *waiting_[i];
        if (animator.gameObject().activeInHierarchy() &&
            seen(animator.transform().position(), animator.seenRadius))
            animator.catchUpPose();
    }
}

// Each catchUpPose() removes its animator through stopWaiting(), which is what ends the loop.
void AnimationWorld::poseAll() {
    while (!waiting_.empty())
        waiting_.back()->catchUpPose();
}

void poseWaitingAnimators(Scene& scene) {
    if (AnimationWorld* world = scene.findSystem<AnimationWorld>())
        world->poseAll();
}

} // namespace nf
