/*
 * Plays a controller's states on the child transforms it names as bones. awake() finds the bones
 * and records their rest pose, which every later pose is built on. update() takes a transition if
 * one is due and advances the state's time, then either poses the bones at once or puts the
 * animator on the AnimationWorld's waiting list. A waiting animator keeps its time up to date, so
 * a single pose() later gives the pose due at that moment. Parameters are all held as integers in
 * values_, in the controller's order.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_world.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

#include <algorithm>

namespace nf {

// The rest pose is copied into copies of an animated object and never read from scene files.
template <> struct FieldTraits<AnimatorRestPose> {
    static std::string name() { return "rest pose"; }
    static void read(AnimatorRestPose&, const nlohmann::json&, FieldReader& r) {
        r.fail("the rest pose is taken by the animator when it wakes, not set in scene files");
    }
    static AnimatorRestPose copy(const AnimatorRestPose& v, const CloneMap&) { return v; }
};

struct AnimatorAccess {
    static constexpr auto restPose = &Animator::restPose_;
};

NF_COMPONENT(Animator) {
    t.field("controller", &Animator::controller);
    t.field("speed", &Animator::speed);
    t.field("poseUnseen", &Animator::poseUnseen);
    t.field("seenRadius", &Animator::seenRadius);
    t.field("restPose", AnimatorAccess::restPose);
    t.method("rebind", &Animator::rebind);
}

void Animator::awake() {
    if (!controller)
        return;
    values_ = controller->defaultValues();
    state_ = controller->defaultState;
    // A copy of an animated object arrives with its bones in mid-movement but with the source's
    // rest pose in restPose_. Putting that pose back on the bones first keeps the copy from taking
    // a moving pose for its rest. The list is then rebuilt from the bones found here.
    const AnimatorRestPose inherited = std::move(restPose_);
    restPose_.bones.clear();
    for (const AnimatorBone& b : controller->bones) {
        Transform* t = transform().find(b.path);
        if (!t) {
            // A missing child costs only its own bone; the others are still animated.
            logWarning("Animator on \"" + transform().path() + "\": no child \"" + b.path + "\"");
            continue;
        }
        const auto kept = std::find_if(inherited.bones.begin(), inherited.bones.end(),
                                       [&](const RecordedBonePose& p) { return p.path == b.path; });
        if (kept != inherited.bones.end()) {
            t->setLocalPosition(kept->position);
            t->setLocalRotation(kept->rotation);
        }
        bones_.push_back({&t->gameObject(), b.role, t->localPosition(), t->localRotation()});
        restPose_.bones.push_back({b.path, t->localPosition(), t->localRotation()});
    }
    // This has to follow the loop, because bonesAreRead() walks the bones collected there.
    posedEveryFrame_ = poseUnseen || bonesAreRead();
}

// Walks everything at and below the bones with an explicit stack. One component that needs the
// pose for more than drawing is enough to rule out waiting, since it would otherwise read stale
// transforms.
bool Animator::bonesAreRead() const {
    std::vector<const Transform*> below;
    for (const Bone& bone : bones_)
        if (const GameObject* o = bone.object.get())
            below.push_back(&o->transform());
    while (!below.empty()) {
        const Transform* t = below.back();
        below.pop_back();
        for (const auto& c : t->gameObject().components())
            if (!c->readsPoseOnlyToDraw())
                return true;
        below.insert(below.end(), t->children().begin(), t->children().end());
    }
    return false;
}

void Animator::update() {
    if (!controller)
        return;
    // At most one transition is taken per update, and before time advances, so the new state
    // already gets this frame's dt.
    const AnimatorTransition* t = controller->transitionFrom(state_, values_);
    if (t)
        enter(*t);
    const float dt = Time::deltaTime() * speed;
    // With game time stopped the pose stays as it is.
    if (!t && dt == 0 && clipPosed_)
        return;
    stateTime_ += dt;
    blendElapsed_ += dt;
    clipPosed_ = true;
    if (posedEveryFrame_) {
        pose();
        return;
    }
    if (!world_)
        world_ = &gameObject().scene().system<AnimationWorld>();
    // An animator already on the list must not join twice: its slot would be overwritten and the
    // older entry could no longer be removed.
    if (!posePending())
        world_->wait(*this);
}

// The list holds plain pointers, so a waiting animator has to leave it before it goes.
void Animator::onDestroy() {
    if (posePending())
        world_->stopWaiting(*this);
}

void Animator::catchUpPose() {
    if (posePending())
        pose();
}

void Animator::enter(const AnimatorTransition& transition) {
    // The cross-fade starts from the pose the bones are due.
    catchUpPose();
    // The start of the fade is read from the bones themselves, so a transition that interrupts
    // another goes on smoothly from the half-blended pose. It must be read before the state and
    // times below change, as pose() works from those.
    for (Bone& bone : bones_)
        if (GameObject* o = bone.object.get()) {
            bone.fromPosition = o->transform().localPosition();
            bone.fromRotation = o->transform().localRotation();
        }
    state_ = transition.to;
    stateTime_ = 0;
    blendTime_ = transition.blendTime;
    blendElapsed_ = 0;
}

// Leaves the waiting list first, so a pose made by any route also settles the one that was due.
void Animator::pose() {
    if (posePending())
        world_->stopWaiting(*this);
    const ProceduralClip& clip = controller->states[static_cast<size_t>(state_)].clip;
    // The share of the new state in the cross-fade: with blendTime_ 0.2 and blendElapsed_ 0.05 it
    // is 0.25, a quarter of the way from the stored pose to the clip. Outside a transition it is 1
    // and the stored pose is not used.
    const float w = isInTransition() ? blendElapsed_ / blendTime_ : 1;
    for (Bone& bone : bones_) {
        GameObject* o = bone.object.get();
        if (!o)
            continue;
        const BoneOffset offset = clip.sample(bone.role, stateTime_);
        // Offsets are added to the rest pose, not to the bone's current one, so they do not build
        // up from frame to frame.
        Vec3 position = bone.restPosition + offset.position;
        Quat rotation = bone.restRotation * eulerToQuat(offset.rotation);
        if (w < 1) {
            position = glm::mix(bone.fromPosition, position, w);
            rotation = slerp(bone.fromRotation, rotation, w);
        }
        o->transform().setLocalPosition(position);
        o->transform().setLocalRotation(rotation);
    }
}

// Returns to the rest pose and the default state with no cross-fade. A pose still due is dropped,
// or it would later overwrite the rest pose. Clearing clipPosed_ lets the next update() pose the
// bones even while game time is stopped.
void Animator::rebind() {
    if (posePending())
        world_->stopWaiting(*this);
    clipPosed_ = false;
    for (const Bone& bone : bones_)
        if (GameObject* o = bone.object.get()) {
            o->transform().setLocalPosition(bone.restPosition);
            o->transform().setLocalRotation(bone.restRotation);
        }
    if (controller) {
        values_ = controller->defaultValues();
        state_ = controller->defaultState;
    }
    stateTime_ = 0;
    blendTime_ = 0;
    blendElapsed_ = 0;
}

// Gives the parameter's index, or -1 when the name is unknown, has another type or there is no
// controller. Each name is warned about once, so a call made every frame does not flood the log.
int Animator::parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller ? controller->parameterIndex(name) : -1;
    if (index >= 0 && controller->parameters[static_cast<size_t>(index)].type == type)
        return index;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        const std::string which =
            "Animator on \"" + transform().path() + "\": parameter \"" + std::string(name) + "\"";
        logWarning(index < 0
                       ? which + " does not exist"
                       : which + (type == AnimatorParameterType::Bool ? " is not a bool"
                                                                      : " is not an integer"));
    }
    return -1;
}

void Animator::setValue(std::string_view name, AnimatorParameterType type, int value) {
    const int i = parameter(name, type);
    if (i < 0)
        return;
    // Set before the animator woke: the other parameters start from their defaults.
    if (values_.size() != controller->parameters.size())
        values_ = controller->defaultValues();
    values_[static_cast<size_t>(i)] = value;
}

int Animator::value(std::string_view name, AnimatorParameterType type) const {
    const int i = parameter(name, type);
    if (i < 0)
        return 0;
    const auto at = static_cast<size_t>(i);
    // Before the first value is set or the animator wakes, values_ is empty and the controller's
    // default answers instead.
    return at < values_.size() ? values_[at] : controller->parameters[at].defaultValue;
}

void Animator::setBool(std::string_view name, bool value) {
    setValue(name, AnimatorParameterType::Bool, value ? 1 : 0);
}

bool Animator::getBool(std::string_view name) const {
    return value(name, AnimatorParameterType::Bool) != 0;
}

void Animator::setInteger(std::string_view name, int value) {
    setValue(name, AnimatorParameterType::Int, value);
}

int Animator::getInteger(std::string_view name) const {
    return value(name, AnimatorParameterType::Int);
}

// The static empty string gives callers without a controller a reference that stays valid.
const std::string& Animator::currentState() const {
    static const std::string none;
    return controller ? controller->states[static_cast<size_t>(state_)].name : none;
}

// Depends on stateTime_ alone, which advances while the bones wait, so the answer is the same
// whether or not the figure is being drawn.
bool Animator::isStateFinished() const {
    return controller &&
           controller->states[static_cast<size_t>(state_)].clip.finishedAt(stateTime_);
}

} // namespace nf
