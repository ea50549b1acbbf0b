/*
 * Answers the lookups an Animator makes on controller data: names to indices, default values, and
 * which transition applies. Nothing here changes the controller, so several animators can share
 * one while each passes in its own state and values.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

namespace nf {
namespace {

// Linear search; the first match wins.
template <class T> int indexNamed(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

} // namespace

bool AnimatorCondition::holds(int parameterValue) const {
    switch (test) {
    case Test::Equals:
        return parameterValue == value;
    case Test::NotEquals:
        return parameterValue != value;
    case Test::Greater:
        return parameterValue > value;
    case Test::Less:
        return parameterValue < value;
    }
    return false;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    return indexNamed(parameters, name);
}

int AnimatorController::stateIndex(std::string_view name) const {
    return indexNamed(states, name);
}

// `values` must hold one entry per parameter, since conditions index it unchecked.
const AnimatorTransition* AnimatorController::transitionFrom(int state,
                                                             const std::vector<int>& values) const {
    for (const AnimatorTransition& t : transitions) {
        // An any-state transition skips its own target; otherwise it would restart that state on
        // every tick while its conditions hold.
        const bool leaves =
            t.from == state || (t.from == AnimatorTransition::kAnyState && t.to != state);
        // With no conditions all_of is true, so such a transition is taken at once.
        if (leaves &&
            std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
                return c.holds(values[static_cast<size_t>(c.parameter)]);
            }))
            return &t;
    }
    return nullptr;
}

// Same order as `parameters`, so a parameter's index fits both.
std::vector<int> AnimatorController::defaultValues() const {
    std::vector<int> values;
    for (const AnimatorParameter& p : parameters)
        values.push_back(p.defaultValue);
    return values;
}

} // namespace nf
