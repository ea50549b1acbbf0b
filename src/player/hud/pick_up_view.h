#pragma once
// What a player can see of the pick-ups lying about: where each lies and whether it refills
// health or shield (the others are coins). A copy of values: reading it changes nothing.
#include "platform/core/math.h"

#include <vector>

namespace nf {
class Scene;
}

struct PickUpView {
    nf::Vec3 position{0}; // [Units: m]
    bool refill = false;  // health or shield; a coin otherwise

    // The pick-ups of `scene`, in the scene's order.
    static std::vector<PickUpView> allOf(const nf::Scene& scene);
};
