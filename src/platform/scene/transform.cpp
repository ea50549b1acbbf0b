/*
 * Stores each pose as local values and derives world values on demand. Setters write a local value
 * and call touch(), which stamps and dirties the subtree; world() later rebuilds a dirty cache
 * from the parent's, climbing as far as needed. World setters convert into the parent's space
 * first and then go through the same local values, so nothing but the local pose has to be kept
 * consistent.
 */
#include "platform/scene/transform.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>

namespace nf {

// Stamps come from the engine, shared by every transform of its scenes, so a stamp never
// repeats for one transform across parents or scenes. The owner's scene is set before its
// transform is made (see GameObject).
Transform::Transform(GameObject& owner)
    : owner_(owner), stamp_(owner.scene().engine().newTransformStamp()) {}

// One new stamp serves the whole subtree.
void Transform::touch() {
    markChanged(owner_.scene().engine().newTransformStamp());
}

void Transform::markChanged(std::uint64_t stamp) {
    stamp_ = stamp;
    // Already dirty: everything below is too, and has changed for whoever read it last.
    if (std::exchange(dirty_, true))
        return;
    for (Transform* child : children_)
        child->markChanged(stamp);
}

const Transform::WorldCache& Transform::world() const {
    if (!dirty_)
        return world_;
    // Read right to left: scale, then rotate, then move. With scale 2, no rotation and position
    // (1,0,0), the point (3,0,0) becomes (7,0,0).
    const Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1), localScale_);
    if (parent_) {
        const WorldCache& above = parent_->world();
        // Rotation and scale are carried beside the matrix, not extracted from it. Scales multiply
        // per axis: (2,2,2) above (3,1,1) gives (6,2,2).
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localScale_};
    }
    dirty_ = false;
    return world_;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    touch();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // A descendant as parent would close a loop, and the walks up parent_ in root() and world()
    // would not end. A null parent detaches.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this)))
        return;
    // Read before the links change, as these values are derived through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    // Needed even without keepWorld: the local values stay, but the world pose now comes from
    // another parent.
    touch();
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // World scale 6 under a parent scale of 2 gives local 3. A parent axis of 0 cannot be
        // divided by, so the world value is used as it is.
        setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z});
    }
    owner_.hierarchyChanged();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty names and "." are skipped, so "/a//b/" finds the same as "a/b", and an empty path
        // gives this transform itself.
        if (name.empty() || name == ".")
            continue;
        // The first child of that name wins; a later namesake is not tried if the rest of the path
        // fails.
        const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                     [&](Transform* c) { return c->owner_.name == name; });
        if (it == at->children_.end())
            return nullptr;
        at = *it;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_)
        at = at->parent_;
    return *at;
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* at = this; at; at = at->parent_)
        if (at == &other)
            return true;
    return false;
}

std::string Transform::path() const {
    std::string result = owner_.name;
    for (const Transform* at = parent_; at; at = at->parent_)
        result = at->owner_.name + "/" + result;
    return result;
}

Vec3 Transform::position() const {
    // Uses only the parent's cache, so a dirty transform can give its position without rebuilding
    // its own.
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    return world().rotation;
}

void Transform::setRotation(Quat q) {
    // World rotation is parent * local, so local is inverse(parent) * world: 120 degrees under a
    // parent at 90 about the same axis leaves 30.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    // Both values are written before the one touch(), so the pair costs a single stamp.
    touch();
}

Vec3 Transform::lossyScale() const {
    return world().scale;
}

Mat4 Transform::localToWorldMatrix() const {
    return world().matrix;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::translate(Vec3 delta, Space space) {
    // For Self, delta is turned but not scaled: a length of 1 moves 1 world unit even under a
    // parent of scale 2.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = angleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = eulerToQuat(eulerDegrees);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    setRotation(lookRotation(target - position(), up));
}

} // namespace nf
