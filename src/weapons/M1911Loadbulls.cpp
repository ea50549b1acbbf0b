/*
 * Sets the two end positions; the movement comes from magazineLoader.
 */
#include "weapons/M1911Loadbulls.h"

M1911Loadbulls::M1911Loadbulls() {
    inPlace = {0, -0.05186473f, 0.04769017f};
    outPlace = {0, -0.4f, 0};
}

NF_COMPONENT(M1911Loadbulls) {
    describeLoader(t, "magazin", "magazinOut", "magazinIn");
}
