#pragma once
// What a player can see of the gun in hand: its counter (bullets left of a magazine), whether it
// is reloading, how far it reaches and where its camera looks from. A copy of values: reading it
// changes nothing.
#include "platform/core/math.h"

#include <optional>

namespace nf {
class Scene;
}

struct GunInHandView {
    int magazine = 0;       // bullets left in the magazine
    int magazineSize = 0;   // bullets of a full magazine
    bool reloading = false; // the magazine is empty until the reload ends
    int range = 0;          // [Units: m] of its hit ray; 0 for a gun without one
    // The player's camera the gun fires from, none when it has none.
    struct Eye {
        nf::Vec3 position{0}; // [Units: m]
        nf::Vec3 forward{0, 0, 1};
    };
    std::optional<Eye> camera;

    // The gun in the hand of the player of `scene`; none without a player or a gun in hand.
    static std::optional<GunInHandView> of(const nf::Scene& scene);
};
