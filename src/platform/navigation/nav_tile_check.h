#pragma once
// Checks of navigation mesh data read from a file, made before Detour sees it. Detour trusts
// every count, index and offset in a tile: a tile whose counts do not fit its size, or whose
// polygons name vertices, neighbours or detail triangles it does not have, makes it read and
// write outside the data. The checks accept what the game's own build writes (nav_mesh.cpp,
// nav_tile_builder.cpp) and refuse the rest.
#include <cstdint>
#include <span>
#include <string>

struct dtNavMeshParams;

namespace nf {

// Detour's 32-bit polygon references share this many bits between the tile and the polygon
// index (the rest tell a tile's versions apart); the game's meshes keep at least
// kNavMinPolyBits of them for polygons.
inline constexpr int kNavTileAndPolyBits = 22;
inline constexpr int kNavMinPolyBits = 9;
// [Units: m] No level reaches farther from the origin; a coordinate beyond is damage (and would
// overflow Detour's squared distances).
inline constexpr float kNavWorldLimit = 1e6f;

// Why a mesh of `params` holding `tileCount` tiles is not one the game builds, or an empty text.
std::string navMeshParamsProblem(const dtNavMeshParams& params, std::uint32_t tileCount);

// Why `data` is not the Detour data of a tile of a mesh of `params`, or an empty text. `data`
// is aligned for Detour's structures (as dtAlloc gives it).
std::string navTileProblem(std::span<const unsigned char> data, const dtNavMeshParams& params);

} // namespace nf
