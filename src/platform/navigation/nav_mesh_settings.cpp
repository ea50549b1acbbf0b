#include "platform/navigation/nav_mesh_settings.h"

#include "platform/reflect/registry.h"

namespace nf {

NF_COMPONENT(NavMeshSettings) {
    t.field("cellSize", &NavMeshSettings::cellSize);
    t.field("cellHeight", &NavMeshSettings::cellHeight);
    t.field("agentHeight", &NavMeshSettings::agentHeight);
    t.field("agentRadius", &NavMeshSettings::agentRadius);
    t.field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
    t.field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
    t.field("minRegionArea", &NavMeshSettings::minRegionArea);
    t.field("mergeRegionArea", &NavMeshSettings::mergeRegionArea);
    t.field("maxEdgeLength", &NavMeshSettings::maxEdgeLength);
    t.field("maxEdgeError", &NavMeshSettings::maxEdgeError);
    t.field("detailSampleDistance", &NavMeshSettings::detailSampleDistance);
    t.field("detailMaxError", &NavMeshSettings::detailMaxError);
    t.field("tileSize", &NavMeshSettings::tileSize);
}

} // namespace nf
