/*
 * Casts the impact ray in update() and picks the mark by the tag of the object hit; other tags
 * leave no mark. The copies are switched on explicitly after they are spawned, so the decal and
 * blood templates can stay inactive in the scene.
 */
#include "projectiles/BulletScript.h"

#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

void BulletScript::update() {
    const nf::Transform& at = transform();
    // The mask is inverted because ignoreLayer lists what to skip: 0 lets the ray meet every
    // layer, and 4 (bit 2) leaves out layer 2 alone.
    if (nf::Physics::raycast(at.position(), at.forward(), maxDistance, ~ignoreLayer, hit)) {
        if (const nf::GameObject* decal = decalHitWall.get()) {
            const nf::Quat alongNormal = nf::lookRotation(hit.normal);
            // The lift along the normal keeps the decal from lying in the same plane as the wall,
            // where the two would flicker.
            if (hit.gameObject->compareTag("LevelPart"))
                nf::instantiate(*decal, hit.point + hit.normal * floatInfrontOfWall, alongNormal)
                    .setActive(true);
            else if (const nf::GameObject* blood = bloodEffect.get();
                     blood && hit.gameObject->compareTag("Dummie"))
                nf::instantiate(*blood, hit.point, alongNormal).setActive(true);
        }
        nf::destroy(&gameObject());
    }
    nf::destroy(&gameObject(), kMissLifetime);
}

NF_COMPONENT(BulletScript) {
    t.field("maxDistance", &BulletScript::maxDistance);
    t.field("decalHitWall", &BulletScript::decalHitWall);
    t.field("floatInfrontOfWall", &BulletScript::floatInfrontOfWall);
    t.field("bloodEffect", &BulletScript::bloodEffect);
    t.field("ignoreLayer", &BulletScript::ignoreLayer);
}
