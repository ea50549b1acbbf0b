#include "platform/app/tick_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nf {

float percentile(std::vector<float> samples, float fraction) {
    if (samples.empty())
        return 0;
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<float>(samples.size())));
    const size_t index = std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1);
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(index), samples.end());
    return samples[index];
}

std::string tickReport(float sceneLoadMs, const TickTimings& timings) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "scene load: %.1f ms\n"
                  "frame ticks: %zu, median %.3f ms, 99th percentile %.3f ms\n"
                  "physics ticks: %zu, median %.3f ms, 99th percentile %.3f ms\n",
                  static_cast<double>(sceneLoadMs), timings.frameMs.size(),
                  static_cast<double>(percentile(timings.frameMs, 0.5f)),
                  static_cast<double>(percentile(timings.frameMs, 0.99f)), timings.physicsMs.size(),
                  static_cast<double>(percentile(timings.physicsMs, 0.5f)),
                  static_cast<double>(percentile(timings.physicsMs, 0.99f)));
    return text;
}

} // namespace nf
