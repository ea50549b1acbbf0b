/*
 * Applies a small extra turn each frame, scaled by the frame time so the rate doesn't depend on
 * the frame rate.
 */
#include "lobby/Speen.h"

#include "platform/reflect/registry.h"
#include "platform/time/time.h"

void Speen::update() {
    transform().setLocalRotation(transform().localRotation() *
                                 nf::angleAxis(speed * nf::Time::deltaTime() * 100, nf::kForward));
}

NF_COMPONENT(Speen) {
    t.field("speed", &Speen::speed);
}
