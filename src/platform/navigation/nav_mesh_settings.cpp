/*
 * Registers the navigation build settings by name for reflection, so that a component in a scene
 * can carry them; the members themselves are inherited from NavBuildSettings.
 */
#include "platform/navigation/nav_mesh_settings.h"

#include "platform/reflect/registry.h"

namespace nf {

NF_COMPONENT(NavMeshSettings) {
    // The function given as third argument belongs to this one field; minRegionArea,
    // mergeRegionArea, maxEdgeLength, maxEdgeError and detailMaxError are registered without one.
    t.field("cellSize", &NavMeshSettings::cellSize, cellSizeProblem);
    t.field("cellHeight", &NavMeshSettings::cellHeight, cellHeightProblem);
    t.field("agentHeight", &NavMeshSettings::agentHeight, agentHeightProblem);
    t.field("agentRadius", &NavMeshSettings::agentRadius, agentRadiusProblem);
    t.field("agentMaxClimb", &NavMeshSettings::agentMaxClimb, agentMaxClimbProblem);
    t.field("agentMaxSlope", &NavMeshSettings::agentMaxSlope, agentMaxSlopeProblem);
    t.field("minRegionArea", &NavMeshSettings::minRegionArea);
    t.field("mergeRegionArea", &NavMeshSettings::mergeRegionArea);
    t.field("maxEdgeLength", &NavMeshSettings::maxEdgeLength);
    t.field("maxEdgeError", &NavMeshSettings::maxEdgeError);
    t.field("detailSampleDistance", &NavMeshSettings::detailSampleDistance,
            detailSampleDistanceProblem);
    t.field("detailMaxError", &NavMeshSettings::detailMaxError);
    t.field("tileSize", &NavMeshSettings::tileSize, tileSizeProblem);
}

} // namespace nf
