/*
 * Refills both player bars when a body with one exact name starts a collision; the player
 * component is then found by type, not through the body that touched.
 */
#include "player/hud/fullLife.h"

#include "platform/physics/collision.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/body/PlayerBody.h"

namespace {
constexpr const char* kPlayerBodyName = "thePlayer";
} // namespace

void fullLife::onCollisionEnter(const nf::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->name != kPlayerBodyName)
        return;
    if (auto* player = nf::findFirst<PlayerBody>()) {
        // Both calls run whatever the first one returns, so a full health bar does not hold back
        // the shield.
        player->initHealth();
        player->initShield();
    }
}

NF_COMPONENT(fullLife) {}
