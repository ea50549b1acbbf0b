/*
 * Chooses the stroke's end positions anew for each shot, then arms it.
 */
#include "weapons/M1911_M249MoveSlide.h"

void M1911_M249MoveSlide::moveSlide(bool pistol) {
    if (pistol) {
        // Out is towards larger z: from -0.1387 to -0.0483, about 0.09.
        inPlace = {0, 0.008086923f, -0.1387274f};
        outPlace = {0, 0.008086923f, -0.0483f};
    } else {
        inPlace = {0, 0.08679214f, 0.01276121f};
        outPlace = {0, 0.08679214f, 0.0744f};
    }
    arm();
}

NF_COMPONENT(M1911_M249MoveSlide) {
    describeSlider(t, "slide", "slideBack", "slideForward");
}
