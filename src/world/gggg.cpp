/*
 * Turns its object by a fixed angle on each update.
 */
#include "world/gggg.h"

#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"

void gggg::update() {
    transform().rotate(nf::kUp, kStepDegrees);
}

NF_COMPONENT(gggg) {}
