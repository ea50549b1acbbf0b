#pragma once
// The systems of a scene, or of an engine: made on first use, one of each kind, and walked in
// the order of their declared stages.
#include "platform/scene/scene_system.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nf {

class SystemSet {
public:
    // `home` is the scene its systems serve; an engine moves it to each level it loads.
    explicit SystemSet(Scene* home = nullptr) : home_(home) {}
    ~SystemSet();
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;

    template <class T> T& get() {
        const std::type_index key(typeid(T));
        auto it = index_.find(key);
        if (it == index_.end()) {
            owned_.push_back(std::make_unique<T>(*home_));
            it = index_.emplace(key, owned_.back().get()).first;
            insertByStage(*owned_.back());
        }
        return static_cast<T&>(*it->second);
    }
    template <class T> T* find() const {
        auto it = index_.find(std::type_index(typeid(T)));
        return it == index_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Lowest stage first; kinds of one stage in the order they were made.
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
    void insertByStage(SceneSystem& system);

    Scene* home_;
    std::vector<std::unique_ptr<SceneSystem>> owned_;
    std::vector<SceneSystem*> byStage_;
    std::unordered_map<std::type_index, SceneSystem*> index_;
};

} // namespace nf
