#pragma once
// What a player can see of the cars: where each stands and faces, whether it is the one driven
// and how near the player must be to get in. A copy of values: reading it changes nothing.
#include "platform/core/math.h"

#include <vector>

namespace nf {
class Scene;
}

struct CarView {
    nf::Vec3 position{0}; // [Units: m]
    nf::Vec3 forward{0, 0, 1};
    bool driven = false;
    float entryRange = 0; // [Units: m] the player gets in from closer than this

    // The cars of `scene`, in the scene's order.
    static std::vector<CarView> allOf(const nf::Scene& scene);
};
