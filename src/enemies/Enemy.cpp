#include "enemies/Enemy.h"

#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/instantiate.h"
#include "platform/scene/game_object.h"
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

Enemy* Enemy::owning(const nf::GameObject& part) {
    return part.getComponentInParent<Enemy>();
}

void Enemy::standUp() {
    knockedDown_ = false;
    if (findBody())
        rb->isKinematic = true;
    transform().setEulerAngles({0, transform().eulerAngles().y, 0});
    if (auto* agent = getComponent<nf::NavMeshAgent>())
        agent->setEnabled(true);
}

nf::GameObject& Enemy::spawnReplacement() {
    nf::GameObject& copy =
        nf::instantiate(gameObject(), transform().position(), transform().rotation());
    // The copy takes the body's and the agent's state as they are now.
    if (knockedDown_)
        if (Enemy* fresh = copy.getComponent<Enemy>())
            fresh->standUp();
    return copy;
}

bool Enemy::findBody() {
    rb = getComponent<nf::Rigidbody>();
    return static_cast<bool>(rb);
}

void Enemy::start() {
    if (!findBody())
        nf::logDebug("error !");
}

void Enemy::pushEnemy(float carSpeed) {
    // Without a body there is nothing to push, but the hit still hurts.
    if (findBody()) {
        // An agent holds its object on the mesh and a kinematic body ignores forces: neither
        // would let the car's push show.
        if (rb->isKinematic) {
            knockedDown_ = true;
            rb->isKinematic = false;
            if (auto* agent = getComponent<nf::NavMeshAgent>())
                agent->setEnabled(false);
            invoke("standUp", kKnockedDownSeconds);
        }
        const float force = carSpeed * kPushForcePerSpeed;
        rb->addForce(transform().up() * force);
        rb->addForce(transform().forward() * force);
    }
    TakeDamage(carSpeed);
    nf::logDebug(shortText(carSpeed));
    nf::logDebug("enemyNeedUp !");
}
