/*
 * Sets up the bolt's stroke, which moveBolt() arms.
 */
#include "weapons/UziMoveBolt.h"

UziMoveBolt::UziMoveBolt() {
    inPlace = {0, 0.02503935f, 0.01656897f};
    // The stroke tests a single coordinate, so the zero x and y are not a target.
    outPlace = {0, 0, 0.1162f};
    stroke.testsBeforeMoving = true;
}

void UziMoveBolt::moveBolt() {
    arm();
}

NF_COMPONENT(UziMoveBolt) {
    describeSlider(t, "bolt", "boltBack", "boltForward");
    t.field("needToSlide", &UziMoveBolt::needToSlide);
    t.method("moveBolt", &UziMoveBolt::moveBolt);
}
