#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are cached and worked out again only after this transform or one above it
// changed; changeStamp() tells users (the physics world) whether to look again.
#include "platform/core/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace nf {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world position, rotation and scale stay as they were.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
    // A descendant by a path of names separated by '/', e.g. "Canvas/FireButton"; null if none.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& other) const;
    // The path from the scene root, names joined by '/'.
    std::string path() const;

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    // Euler angles in degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(eulerToQuat(e)); }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(Vec3 e) { setRotation(eulerToQuat(e)); }
    Vec3 lossyScale() const;
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Moves by `delta`, given in this object's axes (Self) or world axes (World).
    void translate(Vec3 delta, Space space = Space::Self);
    // Turns by `degrees` about `axis`, given in this object's axes (Self) or world axes (World).
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Turns by Euler angles in degrees, like applying eulerToQuat(e) after the current rotation.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    // Turns so that forward points at `target`.
    void lookAt(Vec3 target, Vec3 up = kUp);

    // Grows whenever a local value of this transform or of one above it changes, or it is
    // re-parented: equal stamps mean the same world pose and scale. Never 0.
    std::uint64_t changeStamp() const {
        if (dirty_)
            world(); // a clean cache lets the next change reach this transform's stamp
        return stamp_;
    }

private:
    // World values of this transform, worked out from the parent's on first use after a change.
    struct WorldCache {
        Mat4 matrix{1};
        Quat rotation = kIdentityRotation;
        Vec3 scale{1};
    };
    // Marks this transform and everything below it as changed.
    void touch();
    void markChanged(std::uint64_t stamp);
    const WorldCache& world() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1};
    // A dirty transform's descendants are all dirty too: a cache is only refreshed after its
    // parent's, so marking can stop at a transform that is already dirty.
    mutable WorldCache world_;
    mutable bool dirty_ = true;
    std::uint64_t stamp_;
};

} // namespace nf
