#include "platform/navigation/nav_crowd.h"

#include "platform/navigation/nav_tile_builder.h"

namespace nf {

void configureNavCrowd(dtCrowd& crowd) {
    crowd.getEditableFilter(0)->setIncludeFlags(kNavWalkableFlag);
    crowd.getEditableFilter(0)->setExcludeFlags(0);
    // Medium quality adaptive sampling: smooth enough for enemies, cheap enough for hundreds.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

dtCrowdAgentParams navCrowdAgentParams(float radius, float height, float maxSpeed,
                                       float acceleration) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxSpeed = maxSpeed;
    p.maxAcceleration = acceleration;
    // Neighbours and walls within this range shape the steering; paths are straightened over
    // the longer one.
    p.collisionQueryRange = radius * 12;
    p.pathOptimizationRange = radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

} // namespace nf
