#pragma once
// What a player can see of the player's own state: the health and shield bars, where the body
// stands and the guns owned. A copy of values: reading it changes nothing.
#include "platform/core/math.h"

#include <optional>
#include <vector>

namespace nf {
class Scene;
}

struct PlayerView {
    float health = 0;           // [Units: health points] below 0 once dead
    float shield = 0;           // [Units: health points] may go below 0
    nf::Vec3 body{0};           // [Units: m] the body's position
    nf::Vec3 forward{0, 0, 1};  // the way the body faces
    std::vector<int> ownedGuns; // the gun indices owned, in order

    // The player of `scene`; none in a scene without one.
    static std::optional<PlayerView> of(const nf::Scene& scene);
};
