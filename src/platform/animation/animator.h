#pragma once
// Plays an animation controller on this object's children: game code sets named parameters,
// the controller's transitions pick the state, and the state's procedural clip moves the bones
// (the child objects the controller names by role) away from their rest pose, with a short
// cross-fade at each change of state. Runs on frame ticks; a disabled animator holds its pose,
// and so does one while game time stands still.
//
// An animator that is not posed unseen (poseUnseen false) keeps its state and clock on every
// frame but writes the bones only when a camera is about to draw them or the world's state is
// read as a whole (see animation_world.h), or before the next change of state cross-fades from
// them. Bones that carry anything but mesh renderers (a hit-box, a sound, a script that may read
// them) are posed on every frame all the same; code that reads a bone's pose while nothing draws
// it calls catchUpPose() first.
//
// The rest pose is taken when the animator wakes. A copy of an animated object keeps the rest
// pose of its original (not the pose it was caught in), so copies start upright.
#include "platform/animation/animator_controller.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

class AnimationWorld;
class GameObject;

// A bone's rest pose, kept by its path so that it travels with copies of the object.
struct RecordedBonePose {
    std::string path;
    Vec3 position{0};
    Quat rotation = kIdentityRotation;
};
struct AnimatorRestPose {
    std::vector<RecordedBonePose> bones;
};

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller; // by name, from the "animators" assets
    float speed = 1;                                // [Limit: >= 0] playback rate
    // False: the bones are posed only when seen or read (see above).
    bool poseUnseen = true;
    // [Units: m] [Limit: > 0] A sphere this big about the object's origin holds its bones in every
    // pose: the figure is seen when a camera's view reaches into it.
    float seenRadius = 3;

    // Parameters by name. A name the controller lacks, or of the other type, is ignored with a
    // warning (once per name); reading it gives false or 0.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    // Back to the default state at its start, every parameter at its default and every bone in
    // its rest pose, at once (also while disabled).
    void rebind();

    // Writes the pose the bones are due now, when they wait for it (see poseUnseen).
    void catchUpPose();
    // The bones wait for the pose they are due.
    bool posePending() const { return waitSlot_ != kNotWaiting; }

    // The state playing ("" without a controller), and seconds since it was entered.
    const std::string& currentState() const;
    float stateTime() const { return stateTime_; }
    // The state's clip plays once and has reached its end.
    bool isStateFinished() const;
    // Still cross-fading from the pose of the previous state.
    bool isInTransition() const { return blendTime_ > 0 && blendElapsed_ < blendTime_; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    friend struct AnimatorAccess;
    friend class AnimationWorld;
    static constexpr size_t kNotWaiting = static_cast<size_t>(-1);
    struct Bone {
        Ref<GameObject> object;
        BoneRole role;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 fromPosition{0}; // where the cross-fade starts
        Quat fromRotation = kIdentityRotation;
    };

    int parameter(std::string_view name, AnimatorParameterType type) const;
    void setValue(std::string_view name, AnimatorParameterType type, int value);
    int value(std::string_view name, AnimatorParameterType type) const;
    void enter(const AnimatorTransition& transition);
    void pose();
    // Something but mesh renderers on a bone or below it reads the pose.
    bool bonesAreRead() const;

    AnimatorRestPose restPose_;
    std::vector<Bone> bones_;
    std::vector<int> values_;
    int state_ = 0;
    float stateTime_ = 0; // [Units: s]
    float blendTime_ = 0; // [Units: s]
    float blendElapsed_ = 0;
    // The bones show (or wait for) the pose of the state's clock, not the rest pose of a wake-up
    // or a rebind.
    bool clipPosed_ = false;
    bool posedEveryFrame_ = true;
    AnimationWorld* world_ = nullptr;
    size_t waitSlot_ = kNotWaiting; // place in the world's waiting list
    mutable std::vector<std::string> warned_;
};

} // namespace nf
