#pragma once
// The --stats report: scene load time, and frame and physics tick times (median, 99th
// percentile and longest) of the run.
#include "platform/scene/engine.h"

#include <string>

namespace nf {

std::string tickReport(float sceneLoadMs, const TickTimings& timings);
// "state digest: <16 hex digits>" over every object's name, activity and world pose (bones that
// wait for their pose take it first): two runs that end in the same state print the same line.
std::string stateReport(Engine& engine);
// "<name> at x y z" for the first active object of that name, or "<name>: not found".
std::string positionReport(Engine& engine, const std::string& name);

// The value below which `fraction` (0 to 1) of the samples lie (nearest rank); 0 for none.
float percentile(std::vector<float> samples, float fraction);

} // namespace nf
