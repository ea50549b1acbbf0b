/*
 * Reduces a run to lines of text: tick times to percentiles, the scenes to a hash or to one
 * object's position. Both scene reports first have the loaded scene's waiting animators take their
 * poses, as the transforms read afterwards depend on them. percentile() also serves the render
 * report.
 */
#include "platform/app/tick_report.h"

#include "platform/animation/animation_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nf {

float percentile(std::vector<float> samples, float fraction) {
    if (samples.empty())
        return 0;
    // Nearest rank counts from 1, the index from 0: for 601 samples, 0.99 gives 594.99, so rank
    // 595 and index 594. For four samples, 0.5 gives rank 2, the lower of the middle two.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<float>(samples.size())));
    const size_t index = std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1);
    // Only the sample at the index has to land in its sorted place, so a full sort is not needed;
    // the reordering touches just the by-value copy.
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(index), samples.end());
    return samples[index];
}

namespace {
void mix(std::uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull; // FNV-1a
}

// The hash is carried from object to object, so the order of the scene's objects counts as well as
// their state.
void digestScene(std::uint64_t& hash, const Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (!object)
            continue;
        mix(hash, object->name.data(), object->name.size());
        const bool active = object->activeInHierarchy();
        mix(hash, &active, sizeof active);
        // The raw bytes are hashed, with no rounding: a pose that differs in its last bit changes
        // the digest.
        const Vec3 p = object->transform().position();
        const Quat q = object->transform().rotation();
        mix(hash, &p, sizeof p);
        mix(hash, &q, sizeof q);
    }
}
} // namespace

std::string stateReport(Engine& engine) {
    poseWaitingAnimators(engine.scene());
    std::uint64_t hash = 14695981039346656037ull;
    digestScene(hash, engine.persistentScene());
    digestScene(hash, engine.scene());
    char text[64];
    std::snprintf(text, sizeof text, "state digest: %016llx\n",
                  static_cast<unsigned long long>(hash));
    return text;
}

std::string positionReport(Engine& engine, const std::string& name) {
    poseWaitingAnimators(engine.scene());
    const GameObject* object = engine.scene().find(name);
    if (!object)
        object = engine.persistentScene().find(name);
    if (!object)
        return name + ": not found";
    const Vec3 p = object->transform().position();
    char text[128];
    std::snprintf(text, sizeof text, " at %.4f %.4f %.4f", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    // The name is joined outside the fixed buffer, so a long one cannot push out the coordinates.
    return name + text;
}

std::string tickReport(float sceneLoadMs, const TickTimings& timings) {
    // The longest is printed beside the percentiles: one stall (a build, a disk wait) hides
    // inside the 99th percentile of a long run.
    auto line = [](const char* what, const std::vector<float>& ms) {
        char text[192];
        // With no samples this prints 0 ticks and 0.000 ms throughout; fraction 1 picks the last
        // rank, the maximum.
        std::snprintf(text, sizeof text,
                      "%s ticks: %zu, median %.3f ms, 99th percentile %.3f ms, longest %.3f ms\n",
                      what, ms.size(), static_cast<double>(percentile(ms, 0.5f)),
                      static_cast<double>(percentile(ms, 0.99f)),
                      static_cast<double>(percentile(ms, 1.0f)));
        return std::string(text);
    };
    char load[64];
    std::snprintf(load, sizeof load, "scene load: %.1f ms\n", static_cast<double>(sceneLoadMs));
    return load + line("frame", timings.frameMs) + line("physics", timings.physicsMs);
}

} // namespace nf
