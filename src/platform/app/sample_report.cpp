/*
 * Gathers one snapshot of process, scene and engine counts and formats it as a single line of
 * JSON. Object, component, pending and voice counts are summed over the loaded and the persistent
 * scene, while physics, navigation and scheduler figures come once from the engine. Systems that
 * are not present count as zero, so the line has the same keys either way.
 */
#include "platform/app/sample_report.h"

#include "platform/app/process_usage.h"
#include "platform/audio/audio_scene.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/assets.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

// Keeps an unknown figure apart from a real zero by writing it as null.
nlohmann::json known(std::optional<long> value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Emptied slots wait in the object list until the next compaction.
size_t liveObjects(const Scene& scene) {
    return static_cast<size_t>(std::count_if(scene.objects().begin(), scene.objects().end(),
                                             [](const auto& object) { return object != nullptr; }));
}

size_t voices(const Scene& scene) {
    // A scene may have no audio system, which counts as no voices.
    const AudioScene* audio = scene.findSystem<AudioScene>();
    return audio ? audio->voices().voices().size() : 0;
}

} // namespace

std::string sampleReport(Engine& engine, double gameSeconds) {
    Scene& level = engine.scene();
    Scene& kept = engine.persistentScene();
    const PhysicsWorld* physics = engine.systems().find<PhysicsWorld>();
    const NavigationWorld* navigation = engine.systems().find<NavigationWorld>();

    // Ordered, so the keys print in the sequence assigned below.
    nlohmann::ordered_json line;
    // To the millisecond: a sum of float frame times carries noise in the last digits.
    line["gameSeconds"] = std::round(gameSeconds * 1000) / 1000;
    line["scene"] = level.buildIndex();
    line["rssKb"] = known(residentKilobytes());
    line["openFiles"] = known(openFileCount());
    line["objects"] = liveObjects(level) + liveObjects(kept);
    line["components"] = level.componentCount() + kept.componentCount();
    line["pendingDestroy"] = level.pendingDestroyCount() + kept.pendingDestroyCount();
    line["bodies"] = physics ? physics->bodyCount() : 0;
    line["colliders"] = physics ? physics->colliderCount() : 0;
    line["navAgents"] = navigation ? navigation->agentCount() : 0;
    line["voices"] = voices(level) + voices(kept);
    line["delayedCalls"] = engine.scheduler().pendingCalls();
    line["waitingTasks"] = engine.scheduler().waitingTasks();
    line["assets"] = Assets::count();
    return "sample: " + line.dump() + "\n";
}

} // namespace nf
