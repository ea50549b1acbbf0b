/*
 * Adds a turn to the shared magazine drop.
 */
#include "weapons/M249LoadBulls.h"

#include "platform/scene/transform.h"

M249LoadBulls::M249LoadBulls() {
    inPlace = {0.0414458f, 0.007955669f, 0.04135257f};
    outPlace = {0, -0.4f, 0};
}

void M249LoadBulls::afterMove(nf::Transform& part, bool wentOut) {
    part.rotate(nf::kForward, wentOut ? -kTurnPerTick : kTurnPerTick);
}

// The two phases can take different numbers of ticks, so their turns need not cancel; the angles
// are set outright.
void M249LoadBulls::home() {
    if (nf::GameObject* part = mag.get())
        part->transform().setLocalEulerAngles(inPlaceRotation);
    finish();
}

NF_COMPONENT(M249LoadBulls) {
    describeLoader(t, "magazin", "magazinOut", "magazinIn");
}
