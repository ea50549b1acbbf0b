/*
 * Keeps the systems of a scene or engine in stage order and passes level changes to them in that
 * order, while owned_ keeps creation order for teardown.
 */
#include "platform/scene/system_set.h"

#include <algorithm>

namespace nf {

SystemSet::~SystemSet() {
    clear();
}

void SystemSet::insertByStage(SceneSystem& system) {
    const auto after = std::upper_bound(
        byStage_.begin(), byStage_.end(), system.stage(),
        [](SystemStage stage, const SceneSystem* other) { return stage < other->stage(); });
    byStage_.insert(after, &system);
}

void SystemSet::moveHome(Scene& level) {
    home_ = &level;
    // Each system is moved before the first levelLoading() call, so a hook sees the new scene in
    // whichever system it asks.
    for (auto& system : owned_)
        system->scene_ = &level;
    for (SceneSystem* system : byStage_)
        system->levelLoading();
}

void SystemSet::levelUnloading() {
    for (SceneSystem* system : byStage_)
        system->levelUnloading();
}

void SystemSet::levelLoaded() {
    for (SceneSystem* system : byStage_)
        system->levelLoaded();
}

void SystemSet::clear() {
    byStage_.clear();
    index_.clear();
    while (!owned_.empty())
        owned_.pop_back();
}

} // namespace nf
