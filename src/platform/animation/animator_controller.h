#pragma once
// An animation controller: named parameters (bools and integers) that game code sets, states
// that each play a procedural clip, transitions between them on conditions of the parameters,
// and the child objects (by role) that the clips move. Shared by every Animator that names it;
// read from the "animators" asset section of scene files (see animator_controller_assets.cpp).
#include "platform/animation/procedural_clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace nf {

enum class AnimatorParameterType { Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultValue = 0; // bools: 0 or 1
};

struct AnimatorCondition {
    enum class Test { Equals, NotEquals, Greater, Less };
    int parameter = 0; // index into the controller's parameters
    Test test = Test::Equals;
    int value = 0; // bools: 0 or 1

    bool holds(int parameterValue) const;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState; // state index, or any state but the target itself
    int to = 0;
    std::vector<AnimatorCondition> conditions; // all must hold
    float blendTime = 0.15f; // [Units: s] [Limit: >= 0] cross-fade from the pose it leaves
};

struct AnimatorState {
    std::string name;
    ProceduralClip clip;
};

struct AnimatorBone {
    BoneRole role = BoneRole::Body;
    std::string path; // from the animated object, names joined by '/': "Model/LeftArm"
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorBone> bones;
    int defaultState = 0;

    int parameterIndex(std::string_view name) const; // -1 when there is none
    int stateIndex(std::string_view name) const;     // -1 when there is none
    // The first transition, in data order, that leaves `state` with these parameter values;
    // null when the state stays.
    const AnimatorTransition* transitionFrom(int state, const std::vector<int>& values) const;
    std::vector<int> defaultValues() const;
};

} // namespace nf
