#include "enemies/Enemy.h"

#include "platform/core/log.h"
#include "platform/scene/transform.h"

#include <charconv>
#include <string>

namespace {

// The shortest text that reads back as `value` ("12.5", not "12.500000").
std::string shortText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

bool Enemy::findBody() {
    rb = getComponent<nf::Rigidbody>();
    if (rb)
        return true;
    nf::logDebug("error !");
    return false;
}

void Enemy::start() {
    findBody();
}

void Enemy::pushEnemy(float carSpeed) {
    // Without a body there is nothing to push, but the hit still hurts.
    if (findBody()) {
        const float force = carSpeed * kPushForcePerSpeed;
        rb->addForce(transform().up() * force);
        rb->addForce(transform().forward() * force);
    }
    TakeDamage(carSpeed);
    nf::logDebug(shortText(carSpeed));
    nf::logDebug("enemyNeedUp !");
}
