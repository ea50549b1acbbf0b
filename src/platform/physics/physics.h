#pragma once
// Queries against the physics worlds of the running engine (the current scene and the scene of
// objects that survive loads). They see colliders where the last physics tick or frame end left
// them.
#include "platform/core/math.h"
#include "platform/physics/raycast_hit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace nf {

class Collider;

// A bit per object layer (0 to 31): bit n set means layer n takes part.
using LayerMask = std::uint32_t;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Every layer except the one that asks to be left out of ray casts.
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Whether queries meet trigger volumes.
enum class QueryTriggers { Collide, Ignore };

class Physics {
public:
    // The first collider along the ray within `maxDistance` [Units: m] (infinity allowed) on a
    // layer in `layerMask`; fills `hit` and returns true, or returns false and leaves `hit` as
    // a fresh RaycastHit. A ray starting inside a solid shape does not hit that shape. A zero
    // direction hits nothing. The same ray asked again before the world changes (a tick, the
    // frame end, a collider or body joining or leaving) is answered as the first time, without
    // casting it again: a layer or trigger flag changed in between counts from that change on.
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider on a layer in `layerMask` that reaches within `radius` [Units: m] of
    // `center`, each once (in an order that is fixed for a given world but not specified).
    static std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                                LayerMask layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
};

} // namespace nf
