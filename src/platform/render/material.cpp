/*
 * Holds the shared fallback material, built on the first call.
 */
#include "platform/render/material.h"

namespace nf {

const Material& defaultMaterial() {
    static const Material material{.name = "Default", .color = Color(0.8f, 0.8f, 0.8f, 1)};
    return material;
}

} // namespace nf
