/*
 * Finds the player once at start, then aims its object at the player on each update; without a
 * player it stays still.
 */
#include "world/test.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "player/Controllers.h"

void test::start() {
    if (Controllers* player = nf::findFirst<Controllers>())
        c = &player->gameObject();
}

void test::update() {
    const nf::GameObject* body = c.get();
    if (!body)
        return;
    transform().lookAt(body->transform().position());
    // Read after lookAt(), whose result is then turned: pitch 10 and yaw 30 become -170 and 210.
    const nf::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles(nf::Vec3(e.x - 180, e.y + 180, e.z));
}

NF_COMPONENT(test) {}
