#pragma once
// A chaser's destination that follows a moving target without planning a path every tick: the
// agent is sent again only when the target has moved kReplanDistance from where the current
// path was aimed, or the path has ended. Planning costs far more than the AI tick, and a few
// decimetres of difference in the goal change nothing a player can see.
#include "platform/core/math.h"

namespace nf {
class NavMeshAgent;
}

class ChaseGoal {
public:
    static constexpr float kReplanDistance = 0.5f; // [Units: m]

    // Sends `agent` to `target` when needed (see above).
    void follow(nf::NavMeshAgent& agent, nf::Vec3 target);
    // The next follow() sends the agent whatever the target (after the path was cleared or
    // another destination was set).
    void forget() { aimed_ = false; }

private:
    nf::Vec3 goal_{0};
    bool aimed_ = false;
};
