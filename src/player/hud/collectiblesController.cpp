/*
 * Keeps a count for each kind of item and places random copies of the templates while a count is
 * below its limit. start() zeroes the counts and runs addCollectibles() several times; topUp()
 * decides for one kind and place() finds the ground for the new copy. The counts are only raised
 * or zeroed here, so whoever removes an item has to lower its count before asking for a top-up.
 */
#include "player/hud/collectiblesController.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"

void collectiblesController::start() {
    healthInGame = 0;
    shieldInGame = 0;
    coinsInGame = 0;
    // The templates are hidden before the first copy is made, because place() relies on copies
    // starting inactive.
    for (const auto& item : {health, shield, coins})
        if (item)
            item->setActive(false);
    // Five rounds fill health and shield to their limit of 5 but bring coins only to 5 of 8, so
    // later top-ups add a coin each until there are 8.
    for (int i = 0; i < kItemsAtStart; ++i)
        addCollectibles();
}

void collectiblesController::addCollectibles() {
    topUp(healthInGame, kMostHealth, health.get());
    topUp(shieldInGame, kMostShield, shield.get());
    topUp(coinsInGame, kMostCoins, coins.get());
}

void collectiblesController::topUp(int& inGame, int most, const nf::GameObject* item) {
    if (inGame >= most || !item)
        return;
    ++inGame;
    place(*item);
}

void collectiblesController::place(const nf::GameObject& item) {
    const float x = nf::random().range(kAreaMinX, kAreaMaxX);
    const float z = nf::random().range(kAreaMinZ, kAreaMaxZ);
    // The copy stays inactive (as its template) until it is placed, so the ray cannot meet it.
    nf::GameObject& copy = nf::instantiate(item, {x, kDropHeight, z}, item.transform().rotation());
    nf::RaycastHit ground;
    // Ground met after 38 m puts the item at 40 - 38 + 1 = 3.
    nf::Physics::raycast({x, kDropHeight, z}, -nf::kUp, nf::kInfiniteDistance,
                         nf::kDefaultRaycastLayers, ground);
    // With nothing below, the distance stays 0 and the item floats at kDropHeight + 1.
    copy.transform().setPosition({x, kDropHeight - ground.distance + kAboveGround, z});
    copy.setActive(true);
}

NF_COMPONENT(collectiblesController) {
    t.field("health", &collectiblesController::health);
    t.field("shield", &collectiblesController::shield);
    t.field("coins", &collectiblesController::coins);
}
