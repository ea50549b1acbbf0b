/*
 * Gives the common loader the pump's axis, positions and speed, and registers its editor field
 * names.
 */
#include "weapons/shotGunLoadBennelli.h"

shotGunLoadBennelli::shotGunLoadBennelli() {
    inPlace = {0, -0.03153691f, -0.1396921f};
    outPlace = {0, 0, -0.34f};
    speed = 0.1f;
    stroke.axis = PartStroke::Axis::Forward;
}

NF_COMPONENT(shotGunLoadBennelli) {
    describeLoader(t, "pump", "pumpOut", "pumpIn");
}
