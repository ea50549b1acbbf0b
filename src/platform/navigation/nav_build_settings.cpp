/*
 * Checks navigation mesh settings against their limits, with an empty text meaning that the value
 * is accepted. Each field has a check that can be called by itself, and settingsProblem runs them
 * all over a whole struct. The comparisons ask whether a value is inside its range, so NaN, which
 * fails every comparison, is refused.
 */
#include "platform/navigation/nav_build_settings.h"

#include <cmath>
#include <utility>

namespace nf {
namespace {

constexpr float kMinDetailSampleDistance = 0.9f;      // [Units: m]
constexpr float kMaxWalkableSlope = 89;               // [Units: degrees] Recast's own cap
// The refusal texts below spell these limits out, so a changed limit needs its text changed too.
constexpr int kMinTileSize = 16, kMaxTileSize = 4096; // [Units: voxels]

std::string positive(float value) {
    return value > 0 ? "" : "must be more than 0";
}

// Zero passes here, unlike in positive: an agent may have no radius or no climb.
std::string notNegative(float value) {
    return value >= 0 ? "" : "must not be negative";
}

} // namespace

std::string cellSizeProblem(float metres) {
    return positive(metres);
}
std::string cellHeightProblem(float metres) {
    return positive(metres);
}
std::string agentHeightProblem(float metres) {
    return positive(metres);
}
std::string agentRadiusProblem(float metres) {
    return notNegative(metres);
}
std::string agentMaxClimbProblem(float metres) {
    return notNegative(metres);
}

std::string agentMaxSlopeProblem(float degrees) {
    return degrees >= 0 && degrees <= kMaxWalkableSlope ? "" : "must be from 0 to 89 degrees";
}

std::string detailSampleDistanceProblem(float metres) {
    // Not `metres < 0.9`: NaN must be refused too.
    return metres >= kMinDetailSampleDistance
               ? ""
               : "must be at least 0.9 m (finer sampling, or 0, crashes the mesh build)";
}

std::string tileSizeProblem(int voxels) {
    return voxels >= kMinTileSize && voxels <= kMaxTileSize ? "" : "must be from 16 to 4096";
}

std::string settingsProblem(const NavBuildSettings& s) {
    // The order of the rows decides which problem is reported: with cellSize 0 and tileSize 8, the
    // answer is "cellSize: must be more than 0".
    const std::pair<const char*, std::string> checks[] = {
        {"cellSize", cellSizeProblem(s.cellSize)},
        {"cellHeight", cellHeightProblem(s.cellHeight)},
        {"agentHeight", agentHeightProblem(s.agentHeight)},
        {"agentRadius", agentRadiusProblem(s.agentRadius)},
        {"agentMaxClimb", agentMaxClimbProblem(s.agentMaxClimb)},
        {"agentMaxSlope", agentMaxSlopeProblem(s.agentMaxSlope)},
        {"detailSampleDistance", detailSampleDistanceProblem(s.detailSampleDistance)},
        {"tileSize", tileSizeProblem(s.tileSize)},
    };
    for (const auto& [field, problem] : checks)
        if (!problem.empty())
            return std::string(field) + ": " + problem;
    return "";
}

} // namespace nf
