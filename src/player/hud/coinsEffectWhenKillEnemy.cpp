/*
 * Turns a one-shot flag into a delayed burst. update sees d and calls explo, which schedules
 * explosinon by name; that copies the template at this object's position, with the template's own
 * rotation, and gives the copy a limited life.
 */
#include "player/hud/coinsEffectWhenKillEnemy.h"

#include "platform/reflect/instantiate.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

void coinsEffectWhenKillEnemy::start() {
    gameObject().setActive(false);
}

void coinsEffectWhenKillEnemy::update() {
    if (!d)
        return;
    // Cleared before scheduling, so one request gives one burst; left set, every update would
    // schedule another.
    d = false;
    explo();
}

void coinsEffectWhenKillEnemy::explo() {
    invoke("explosinon", kBurstDelaySeconds);
}

void coinsEffectWhenKillEnemy::explosinon() {
    // Checked when the delay is over, so without a template the request ends with no burst.
    if (!explose)
        return;
    const nf::GameObject& effect = explose->gameObject();
    nf::GameObject& burst =
        nf::instantiate(effect, transform().position(), effect.transform().rotation());
    burst.setActive(true);
    nf::destroy(&burst, kBurstLifetimeSeconds);
}

NF_COMPONENT(coinsEffectWhenKillEnemy) {
    t.field("explose", &coinsEffectWhenKillEnemy::explose);
    t.field("d", &coinsEffectWhenKillEnemy::d);
    t.method("explo", &coinsEffectWhenKillEnemy::explo);
    t.method("explosinon", &coinsEffectWhenKillEnemy::explosinon);
}
