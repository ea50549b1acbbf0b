/*
 * Finds the body a collider belongs to, enters and removes it from the scene's PhysicsWorld as it
 * is enabled and disabled, and places shape vertices in the world.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"

namespace nf {

NF_COMPONENT(Collider) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body is passed over, so one further up can take its place.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
            if (rb->isActiveAndEnabled())
                return rb;
    return nullptr;
}

bool Collider::isStaticGeometry() const {
    const Rigidbody* body = attachedRigidbody();
    return !isTrigger && (!body || body->isKinematic);
}

void Collider::onEnable() {
    gameObject().scene().system<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
    if (world_)
        world_->removeCollider(*this);
}

void Collider::moveToWorld(std::vector<Vec3>& vertices, size_t from) const {
    const Mat4 toWorld = transform().localToWorldMatrix();
    // center is added before the matrix, so the object's scale and rotation apply to it too.
    for (size_t i = from; i < vertices.size(); ++i)
        vertices[i] = Vec3(toWorld * Vec4(center + vertices[i], 1));
}

} // namespace nf
