/*
 * Throws the pellet copies in fire() and pushes them later in fixedUpdate(). The two are joined by
 * a queue that holds each pellet's body, its force and the frame it was thrown in.
 */
#include "projectiles/shotGunBullet.h"

#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"

shotGunBullet::shotGunBullet() {
    // Sized in the body because pelletCount is declared after pellets and has no value yet while
    // pellets is being initialised. This size sets how many pellets fire() throws.
    pellets.assign(static_cast<size_t>(pelletCount), nf::kIdentityRotation);
}

void shotGunBullet::fire() {
    const nf::GameObject* original = pellet.get();
    const nf::GameObject* barrel = BarrelExit.get();
    if (!original || !barrel)
        return;
    const nf::Vec3 from = barrel->transform().position();
    const nf::Quat aim = barrel->transform().rotation();
    for (nf::Quat& target : pellets) {
        target = nf::random().rotationUniform();
        nf::GameObject& copy = nf::instantiate(*original, from, aim);
        copy.setActive(true);
        nf::destroy(&copy, kPelletLifetime);
        nf::Transform& at = copy.transform();
        // The random target only gives a direction to turn in: with a spread of 5, a target 120
        // degrees away still turns the pellet by just 5.
        at.setRotation(nf::rotateTowards(at.rotation(), target, spreadAngle));
        if (auto* body = copy.getComponent<nf::Rigidbody>())
            waitingPushes_.push_back({body, at.forward() * pelletFireVel, nf::Time::frameCount()});
    }
}

void shotGunBullet::fixedUpdate() {
    const std::int64_t frame = nf::Time::frameCount();
    std::erase_if(waitingPushes_, [frame](const Push& push) {
        // A pellet thrown in frame 100 waits through ticks in frames 100 and 101 and is pushed
        // from frame 102 on.
        if (frame <= push.thrownFrame + 1)
            return false;
        // The pellet may have been removed while its push waited; the entry is dropped either way.
        if (nf::Rigidbody* body = push.body.get())
            body->addForce(push.force);
        return true;
    });
}

NF_COMPONENT(shotGunBullet) {
    t.field("spreadAngle", &shotGunBullet::spreadAngle);
    t.field("pelletFireVel", &shotGunBullet::pelletFireVel);
    t.field("pellet", &shotGunBullet::pellet);
    t.field("BarrelExit", &shotGunBullet::BarrelExit);
}
