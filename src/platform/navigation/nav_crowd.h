#pragma once
// How the navigation world sets up Detour's crowd: avoidance quality, query filter and the
// steering of each agent. Shared with the benchmark that weighs the world against Detour alone.
#include <DetourCrowd.h>

namespace nf {

// Filter and avoidance settings of a freshly initialised crowd.
void configureNavCrowd(dtCrowd& crowd);

// Steering parameters of one agent. [Units: m, m/s, m/s^2]
dtCrowdAgentParams navCrowdAgentParams(float radius, float height, float maxSpeed,
                                       float acceleration);

} // namespace nf
