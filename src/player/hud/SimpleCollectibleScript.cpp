/*
 * Turns a touch or a button press into one effect on the player. Both ways end in take(), which
 * has takeBy() apply the item and, only when that succeeds, marks it taken, lets the spawner top
 * up, leaves an effect and destroys the object. start() must have found the player and the spawner
 * first, or nothing is taken.
 */
#include "player/hud/SimpleCollectibleScript.h"

#include "platform/physics/collider.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "player/body/PlayerBody.h"
#include "player/hud/collectiblesController.h"

#include <string_view>

void SimpleCollectibleScript::start() {
    cc = nf::findFirst<collectiblesController>();
    player = nf::findFirst<PlayerBody>();
    // Copies carry the template's name followed by a suffix, so the kind is read from the prefix.
    const std::string_view name = gameObject().name;
    if (name.starts_with("Shield"))
        whatIsIt = Shield;
    else if (name.starts_with("Health"))
        whatIsIt = Health;
    else if (name.starts_with("Coin"))
        whatIsIt = Coin;
}

void SimpleCollectibleScript::update() {
    transform().rotate(nf::kUp, kSpinSpeed * nf::Time::deltaTime(), nf::Space::World);
}

void SimpleCollectibleScript::onTriggerEnter(nf::Collider& other) {
    // The player component is looked for on the collider's direct parent alone, so a collider
    // nested deeper does not count.
    const nf::Transform* parent = other.gameObject().transform().parent();
    if (parent && parent->gameObject().getComponent<PlayerBody>())
        take();
}

bool SimpleCollectibleScript::take() {
    if (taken_ || !player || !cc)
        return false;
    if (!takeBy(*player, *cc))
        return false;
    taken_ = true;
    // takeBy() has already lowered this kind's count, so the top-up sees the free place: 5 shields
    // become 4, below the limit of 5.
    cc->addCollectibles();
    if (nf::GameObject* effect = collectEffect.get()) {
        nf::GameObject& copy =
            nf::instantiate(*effect, transform().position(), nf::kIdentityRotation);
        // The template waits hidden in the scene and copies keep its state: a copy is shown.
        copy.setActive(true);
        nf::destroy(&copy, kEffectLifetimeSeconds);
    }
    nf::destroy(&gameObject());
    return true;
}

bool SimpleCollectibleScript::takeBy(PlayerBody& taker, collectiblesController& spawner) {
    switch (whatIsIt) {
    case Shield:
        // A refusal returns before the count is lowered, because the item is still in the world.
        if (!taker.initShield())
            return false;
        --spawner.shieldInGame;
        return true;
    case Health:
        if (!taker.initHealth())
            return false;
        --spawner.healthInGame;
        return true;
    case Coin:
        taker.addCoins();
        --spawner.coinsInGame;
        return true;
    // The kind is a plain int set in the scene; a number outside the three kinds takes nothing and
    // the item stays.
    default:
        return false;
    }
}

NF_COMPONENT(SimpleCollectibleScript) {
    t.field("collectEffect", &SimpleCollectibleScript::collectEffect);
    t.field("whatIsIt", &SimpleCollectibleScript::whatIsIt);
}
