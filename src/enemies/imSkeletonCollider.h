#pragma once
// A hit-box: one per collider part of an enemy's body (head, torso, limbs). Damage sent to the
// part is passed to the Enemy that owns it (the nearest one above it, normally on the root of
// its hierarchy), so a rocket or a ray that meets a limb hurts the whole enemy.
#include "platform/scene/component.h"

class Enemy;

class imSkeletonCollider : public nf::Component {
public:
    // Finds the owning Enemy; a debug line "error" when there is none.
    void start() override;

    // Passes `damage` (health points) to the enemy; nothing when it has none.
    void takeDamage(float damage);

    // The enemy this part belongs to (null before start, without one, or once it is gone).
    Enemy* skeleton() const { return mySkeleton.get(); }

private:
    nf::Ref<Enemy> mySkeleton;
};
