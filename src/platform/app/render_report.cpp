/*
 * Condenses the per-frame counts and pass times of a run into one JSON line by taking medians
 * through percentile(). An ordered_json keeps the keys in the order they are set here.
 */
#include "platform/app/render_report.h"

#include "platform/app/tick_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

// Two decimals: a GPU clock read to the nanosecond carries noise below that.
double hundredths(float ms) {
    // Scaling, rounding and scaling back: 4.8678 becomes 486.78, then 487, then 4.87.
    return std::round(static_cast<double>(ms) * 100) / 100;
}

} // namespace

std::string renderReport(const RenderRecord& record) {
    if (record.drawCalls.empty())
        return {};
    nlohmann::ordered_json line;
    line["frames"] = record.drawCalls.size();
    line["drawCalls"] = std::lround(percentile(record.drawCalls, 0.5f));
    line["triangles"] = std::lround(percentile(record.triangles, 0.5f));
    line["objects"] = std::lround(percentile(record.objects, 0.5f));
    nlohmann::ordered_json gpu;
    for (int p = 0; p < kRenderPassCount; ++p) {
        const char* name = renderPassName(static_cast<RenderPass>(p));
        // Checked before percentile(), which returns 0 for no samples: a pass that was never timed
        // must read as null, not as free.
        if (!record.gpuTimed || record.gpuMs.empty()) {
            gpu[name] = nullptr;
            continue;
        }
        std::vector<float> ms;
        ms.reserve(record.gpuMs.size());
        for (const PassTimes& frame : record.gpuMs)
            ms.push_back(frame[static_cast<size_t>(p)]);
        gpu[name] = hundredths(percentile(std::move(ms), 0.5f));
    }
    line["gpuMs"] = std::move(gpu);
    return "render: " + line.dump() + "\n";
}

} // namespace nf
