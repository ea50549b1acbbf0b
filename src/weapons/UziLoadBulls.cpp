/*
 * Sets the two end positions; the movement comes from magazineLoader.
 */
#include "weapons/UziLoadBulls.h"

UziLoadBulls::UziLoadBulls() {
    inPlace = {-0.002602611f, 0.008572211f, 0.01798451f};
    outPlace = {0, -0.4f, 0};
}

NF_COMPONENT(UziLoadBulls) {
    describeLoader(t, "magazin", "magazinOut", "magazinIn");
}
