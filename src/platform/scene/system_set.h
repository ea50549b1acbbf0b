#pragma once
// The systems of a scene, or of an engine: one of each kind, added explicitly (see EngineSetup),
// and walked in the order of their declared stages.
#include "platform/scene/scene_system.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace nf {

class SystemSet {
public:
    // `home` is the scene its systems serve; an engine moves it to each level it loads.
    explicit SystemSet(Scene* home = nullptr) : home_(home) {}
    ~SystemSet();
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;

    // Makes a system of `kind` for the home scene; a second of one kind is refused
    // (std::logic_error).
    SceneSystem& add(std::type_index kind, std::unique_ptr<SceneSystem> (*make)(Scene&));
    // The system of kind T; one that was never added is refused (std::logic_error naming it).
    template <class T> T& get() const {
        if (T* found = find<T>())
            return *found;
        refuse(typeid(T));
    }
    template <class T> T* find() const {
        SceneSystem* found = findKind(typeid(T));
        return static_cast<T*>(found);
    }

    // Lowest stage first; kinds of one stage in the order they were added.
    const std::vector<SceneSystem*>& byStage() const { return byStage_; }

    // Serves `level`, about to be loaded, from now on (systems made later serve it too).
    void moveHome(Scene& level);
    // Tells every system that its level is about to go.
    void levelUnloading();
    // Tells every system that its level has loaded.
    void levelLoaded();
    // Removes every system, last made first.
    void clear();

private:
    [[noreturn]] void refuse(const std::type_info& kind) const;
    // A scene has about ten kinds and asks for them many times a frame (a sound source on each
    // late update): a short list searched by type beats hashing the type's name.
    SceneSystem* findKind(std::type_index kind) const;

    Scene* home_;
    std::vector<std::unique_ptr<SceneSystem>> owned_;
    std::vector<SceneSystem*> byStage_;
    std::vector<std::pair<std::type_index, SceneSystem*>> index_;
};

} // namespace nf
