#pragma once
// The built-in shapes, in the sizes level designers expect:
//   box       1 x 1 x 1 m, centred
//   sphere    1 m across, centred
//   capsule   1 m across, 2 m tall along y, centred
//   cylinder  1 m across, 2 m tall along y, centred, with caps
//   plane     10 x 10 m on x-z facing up (+y), 10 x 10 cells
//   quad      1 x 1 m on x-y facing -z (towards a camera that looks along +z)
// The round ones (sphere, capsule, cylinder) have simpler forms with fewer segments, for when
// they look small: form 0 is the full shape.
#include "platform/render/mesh.h"

#include <optional>
#include <string_view>

namespace nf {

enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Plane, Quad };

Mesh makePrimitive(PrimitiveKind kind, int form = 0);
// How many simpler forms than the full one the kind has (form 1 to this; 0 for flat shapes).
int primitiveSimplerForms(PrimitiveKind kind);
// "box", "sphere", "capsule", "cylinder", "plane", "quad"; nothing for another name.
std::optional<PrimitiveKind> primitiveByName(std::string_view name);

} // namespace nf
