#pragma once
// The Recast half of a navigation mesh build: level triangles to Detour tile data, tile by tile
// on a grid over the geometry's bounds (one tile when it all fits in one).
#include "platform/navigation/nav_build_settings.h"
#include "platform/navigation/nav_triangles.h"

#include <vector>

namespace nf {

// Polygon flag of walkable ground; the mesh's query filter includes exactly these polygons.
inline constexpr unsigned short kNavWalkableFlag = 1;

// The tile grid laid over the geometry: tile (x, z) covers
// [boundsMin.x + x * tileWidth, + tileWidth] by [boundsMin.z + z * tileWidth, + tileWidth].
struct NavTileGrid {
    Vec3 boundsMin{0};   // [Units: m]
    Vec3 boundsMax{0};   // [Units: m]
    float tileWidth = 0; // [Units: m]
    int tilesX = 0;
    int tilesZ = 0;

    int tileCount() const { return tilesX * tilesZ; }
};

// The grid for `input`; no tiles when the input has no triangles.
NavTileGrid planTiles(const NavBuildInput& input, const NavBuildSettings& settings);

// Detour tile data for every tile with walkable ground, in grid order (z rows of x). Tiles are
// built on worker threads when there are several; the result does not depend on how many.
std::vector<std::vector<unsigned char>>
buildTiles(const NavBuildInput& input, const NavBuildSettings& settings, const NavTileGrid& grid);

} // namespace nf
