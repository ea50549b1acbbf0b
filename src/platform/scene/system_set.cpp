/*
 * Owns systems through owned_ and keeps two lists of plain pointers into it: index_, searched by
 * type, and byStage_, walked for the level notifications. add() fills all three and clear()
 * empties them, so the pointers live as long as the systems. moveHome() switches every system to
 * another scene.
 */
#include "platform/scene/system_set.h"

#include "platform/scene/scene.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>

namespace nf {
namespace {

// "nf::PhysicsWorld" rather than the compiler's mangled name.
std::string readableName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace

SystemSet::~SystemSet() {
    clear();
}

SceneSystem& SystemSet::add(std::type_index kind, std::unique_ptr<SceneSystem> (*make)(Scene&)) {
    if (findKind(kind))
        throw std::logic_error("a second " + readableName(kind.name()) +
                               " is refused: there is one of each kind");
    // home_ must point at a scene by now. If make() throws, none of the lists has changed.
    owned_.push_back(make(*home_));
    SceneSystem& system = *owned_.back();
    index_.emplace_back(kind, &system);
    // The upper bound keeps equal stages in the order added: a 2 joining 1, 2, 2, 3 lands just
    // before the 3.
    const auto after = std::upper_bound(
        byStage_.begin(), byStage_.end(), system.stage(),
        [](SystemStage stage, const SceneSystem* other) { return stage < other->stage(); });
    byStage_.insert(after, &system);
    return system;
}

SceneSystem* SystemSet::findKind(std::type_index kind) const {
    for (const auto& [each, system] : index_)
        if (each == kind)
            return system;
    return nullptr;
}

void SystemSet::refuse(const std::type_info& kind) const {
    throw std::logic_error("there is no " + readableName(kind.name()) + " for the scene \"" +
                           (home_ ? home_->name() : std::string()) +
                           "\": an engine has the systems its EngineSetup names");
}

void SystemSet::moveHome(Scene& level) {
    home_ = &level;
    // Every system gets the new scene before the first levelLoading() runs, so none sees a
    // neighbour still on the old one.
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
    // The pointer lists go first, so a lookup during destruction finds nothing instead of a
    // destroyed system.
    byStage_.clear();
    index_.clear();
    while (!owned_.empty())
        owned_.pop_back();
}

} // namespace nf
