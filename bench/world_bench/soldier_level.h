#pragma once
// The level of the soldier benchmarks: 400 x 400 m of ground with a grid of crates, its mesh
// built once, and a soldier made of the components a scene file gives one (kinematic body with
// two hit-boxes, agent, animator with its clips, AI, rifles, health bar, sounds).
#include "platform/core/math.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_triangles.h"

#include <memory>

namespace nf {
class Scene;
}
class Controllers;
class EnemyController;

namespace world_bench {

inline constexpr float kStep = 0.02f;      // [Units: s] one physics tick
inline constexpr float kLevelHalf = 200;   // [Units: m]
inline constexpr float kCrateSpacing = 16; // [Units: m]
inline constexpr nf::Vec3 kCrateHalf{2, 1, 1.5f};
inline constexpr unsigned kSeed = 7;

// The level's triangles (ground and crates) and its navigation mesh.
const nf::NavBuildInput& levelInput();
const std::shared_ptr<nf::NavMesh>& levelMesh();

// Adds the level's static colliders to `scene` and gives its navigation the prebuilt mesh.
void addLevel(nf::Scene& scene);
// The random navigation points, and the player's body standing in the middle of the level.
Controllers& addPointsAndPlayer(nf::Scene& scene);
// A soldier at `at` in `scene`.
EnemyController& addSoldier(nf::Scene& scene, nf::Vec3 at);

} // namespace world_bench
