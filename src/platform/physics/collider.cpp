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

Vec3 Collider::toWorld(Vec3 shapePoint) const {
    return transform().transformPoint(center + shapePoint);
}

void Collider::appendShapeTriangles(const std::vector<Vec3>& shapeVertices,
                                    const std::vector<int>& shapeIndices,
                                    std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const int base = static_cast<int>(vertices.size());
    for (Vec3 v : shapeVertices)
        vertices.push_back(toWorld(v));
    for (int i : shapeIndices)
        indices.push_back(base + i);
}

} // namespace nf
