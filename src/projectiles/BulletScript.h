#pragma once
// A projectile's mark on the world. From the frame its object exists it casts one long ray along
// its own forward direction: a hit on a "LevelPart" surface leaves a wall decal just off the
// surface, a hit on "Dummie" flesh leaves blood, and any hit removes the projectile. A miss
// removes it 0.1 s later. It deals no damage; the gun's own hit ray does.
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

class BulletScript : public nf::Component {
public:
    // [Units: s] a projectile that hits nothing is gone this long after it appeared.
    static constexpr float kMissLifetime = 0.1f;

    float maxDistance = 1000000;          // [Units: m] length of the impact ray
    nf::RaycastHit hit;                   // the last ray's result
    nf::Ref<nf::GameObject> decalHitWall; // (editor) wall decal; without it no marks are made
    float floatInfrontOfWall = 0;         // [Units: m] (editor) decal lift off the surface
    nf::Ref<nf::GameObject> bloodEffect;  // (editor)
    nf::LayerMask ignoreLayer = 0;        // (editor) layers the ray passes through

    void update() override;
};
