#pragma once
// A scene object: name, tag, layer (0 to 31), active flag, transform and components.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace nf {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0; // [0, 31]

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs onEnable/onDisable (and a first awake) down the hierarchy.
    void setActive(bool active);
    bool compareTag(std::string_view t) const { return tag == t; }

    // Adds a component; its awake runs now when the object is active (see Component).
    template <class T> T& addComponent() {
        auto owned = Component::create<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
                found.push_back(t);
        return found;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren<T>(*this, includeInactive, found);
        return found;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T> T* getComponentInParent() const {
        for (const Transform* at = &transform_; at; at = at->parent())
            if (T* t = at->gameObject().getComponent<T>())
                return t;
        return nullptr;
    }

    // Called by Transform when the parent changes: the active state may change with it.
    void hierarchyChanged();

private:
    friend class Scene;
    template <class T>
    static void collectInChildren(const GameObject& at, bool includeInactive,
                                  std::vector<T*>& out) {
        if (!includeInactive && !at.activeInHierarchy())
            return;
        for (T* t : at.getComponents<T>())
            out.push_back(t);
        for (Transform* child : at.transform_.children())
            collectInChildren<T>(child->gameObject(), includeInactive, out);
    }
    void refreshActive();

    Scene* scene_;    // before the transform, which takes its first stamp from the scene's engine
    size_t slot_ = 0; // place in its scene's list of objects
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

} // namespace nf
