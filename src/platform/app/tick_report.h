#pragma once
// The --stats report: scene load time, and frame and physics tick times (median, 99th
// percentile) of the run.
#include "platform/scene/engine.h"

#include <string>

namespace nf {

std::string tickReport(float sceneLoadMs, const TickTimings& timings);

// The value below which `fraction` (0 to 1) of the samples lie (nearest rank); 0 for none.
float percentile(std::vector<float> samples, float fraction);

} // namespace nf
