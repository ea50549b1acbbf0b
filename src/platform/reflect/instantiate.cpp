/*
 * Copies a hierarchy in two passes that share one CloneMap. copyObjects first creates all objects
 * and components, noting each original beside its copy; clone then copies the registered fields.
 * Fields wait for the second pass because a reference may point at an object created later in the
 * walk. The scene's batch encloses both passes, and the public functions differ only in target
 * scene, name and pose.
 */
#include "platform/reflect/instantiate.h"

#include "platform/core/log.h"
#include "platform/reflect/clone_map.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

namespace nf {
namespace {

struct PendingCopy {
    const Component* from;
    Component* to;
    const TypeInfo* type;
};

GameObject& copyObjects(Scene& scene, const GameObject& original, Transform* parent, CloneMap& map,
                        std::vector<PendingCopy>& copies) {
    GameObject& copy = scene.createObject(original.name, parent);
    map.add(&original, &copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.setActive(original.activeSelf());
    const Transform& from = original.transform();
    copy.transform().setLocalPosition(from.localPosition());
    copy.transform().setLocalRotation(from.localRotation());
    copy.transform().setLocalScale(from.localScale());
    for (const auto& component : original.components()) {
        const TypeInfo* type = component->typeInfo();
        if (!type || !type->create) {
            const Component& unregistered = *component;
            logError("instantiate: component " + std::string(typeid(unregistered).name()) +
                     " on \"" + original.name + "\" is not registered and is left out of the copy");
            // It gets no map entry either, so CloneMap::map returns the original for it.
            continue;
        }
        Component& made = copy.attach(type->create());
        made.setEnabled(component->enabled());
        map.add(component.get(), &made);
        copies.push_back({component.get(), &made, type});
    }
    // Children hang under the copy just made and keep their local transforms, so they follow when
    // clone later moves the root.
    for (Transform* child : from.children())
        copyObjects(scene, child->gameObject(), &copy.transform(), map, copies);
    return copy;
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

GameObject& clone(Scene& scene, const GameObject& original, Transform* parent, bool renameAsClone,
                  const Pose* pose) {
    CloneMap map;
    std::vector<PendingCopy> copies;
    scene.beginBatch();
    GameObject& copy = copyObjects(scene, original, parent, map, copies);
    if (renameAsClone)
        copy.name += "(Clone)";
    // Applied once the copy has its parent, as the pose is in world space and replaces the local
    // one copied before.
    if (pose)
        copy.transform().setPositionAndRotation(pose->position, pose->rotation);
    for (const PendingCopy& p : copies)
        for (const FieldInfo* f : p.type->allFields())
            f->copy(*p.from, *p.to, map);
    // Ends only after the fields are filled, so that no component wakes with class defaults.
    scene.endBatch();
    return copy;
}

} // namespace

GameObject& cloneInto(Scene& scene, const GameObject& original, Transform* parent,
                      bool renameAsClone) {
    return clone(scene, original, parent, renameAsClone, nullptr);
}

GameObject& instantiate(const GameObject& original, Transform* parent) {
    return clone(original.scene().engine().scene(), original, parent, true, nullptr);
}

GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent) {
    const Pose pose{position, rotation};
    return clone(original.scene().engine().scene(), original, parent, true, &pose);
}

} // namespace nf
