/*
 * Keeps an agent heading for a moving target while asking for few new paths.
 */
#include "enemies/ChaseGoal.h"

#include "platform/navigation/nav_mesh_agent.h"

void ChaseGoal::follow(nf::NavMeshAgent& agent, nf::Vec3 target) {
    if (aimed_ && agent.hasPath() && glm::distance(target, goal_) < kReplanDistance)
        return;
    // A refused destination leaves aimed_ false, so the next call tries again.
    aimed_ = agent.setDestination(target);
    goal_ = target;
}
