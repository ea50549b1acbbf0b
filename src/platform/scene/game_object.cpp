/*
 * Owns an object's components and works out whether it counts as active. A newly attached
 * component is reported to the scene, which runs its hooks; a change of flag or parent goes
 * through refreshActive, which passes it to the scene and then down the children.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace nf {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // Set before the scene hears of it: componentAdded asks for the owner and may run awake at
    // once.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->componentAdded(ref);
    return ref;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::hierarchyChanged() {
    refreshActive();
}

void GameObject::refreshActive() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Index loops: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (now)
            scene_->activate(*components_[i]);
        else
            scene_->deactivate(*components_[i]);
    }
    // A copy, so a hook that reparents a child cannot upset this loop.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        child->gameObject().refreshActive();
}

} // namespace nf
