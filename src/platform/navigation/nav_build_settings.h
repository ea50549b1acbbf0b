#pragma once
// How a navigation mesh is made from level geometry: the size of the agents it is made for and
// the resolution of the voxel grid that Recast rasterises the geometry into.
#include <cstdint>
#include <string>

namespace nf {

struct NavBuildSettings {
    float cellSize = 0.3f;      // [Units: m] [Limit: > 0] xz size of a voxel
    float cellHeight = 0.1f;    // [Units: m] [Limit: > 0] y size of a voxel
    float agentHeight = 2.0f;   // [Units: m] [Limit: > 0] headroom an agent needs
    float agentRadius = 0.5f;   // [Units: m] [Limit: >= 0] how far walkable ground stays from walls
    float agentMaxClimb = 0.9f; // [Units: m] [Limit: >= 0] highest step an agent walks up
    float agentMaxSlope = 45;   // [Units: degrees] [Limit: 0 to 89] steepest walkable ground
    float minRegionArea = 4;    // [Units: m^2] smaller walkable islands are dropped
    float mergeRegionArea = 36; // [Units: m^2] regions smaller than this merge into neighbours
    float maxEdgeLength = 12;   // [Units: m] [Limit: >= 0] longest border edge of a polygon
    float maxEdgeError = 1.3f;  // [Units: voxels] how far simplified borders stray from walls
    float detailSampleDistance = 1.8f; // [Units: m] [Limit: >= 0.9] height sampling step
    float detailMaxError = 0.1f;       // [Units: m] how far the surface strays from the ground
    // [Units: voxels] [Limit: 16 to 4096] side of a tile. Geometry wider than one tile is built
    // as a grid of tiles (in parallel), and such larger meshes are cached on disk.
    int tileSize = 128;
};

// The limits above, where values past them crash Recast or build nothing. Found by building a
// small walled level: detailSampleDistance below 0.9 (0 included) crashes inside
// rcBuildPolyMeshDetail; the others give no mesh. Each check gives why a value is refused, or an
// empty text.
std::string cellSizeProblem(float metres);
std::string cellHeightProblem(float metres);
std::string agentHeightProblem(float metres);
std::string agentRadiusProblem(float metres);
std::string agentMaxClimbProblem(float metres);
std::string agentMaxSlopeProblem(float degrees);
std::string detailSampleDistanceProblem(float metres);
std::string tileSizeProblem(int voxels);
// The first setting past its limit, as "field: why", or an empty text.
std::string settingsProblem(const NavBuildSettings& settings);

} // namespace nf
