#pragma once
// The "materials" asset section of scene files: named materials that renderers and game code
// refer to by name. Every key is optional:
//   "materials": { "GunCamo": { "color": [0.6, 0.7, 0.5], "texture": "camo",
//       "textureScale": [2, 2], "emission": [0, 0, 0], "unlit": false, "specular": 0.4,
//       "shininess": 32, "doubleSided": false } }
// "color" is [r, g, b] or [r, g, b, a], each 0 to 1; "texture" is "none", "checker",
// "stripes", "noise" or "camo". Each becomes a shared Material asset.
#include "platform/reflect/field_reader.h"
#include "platform/render/material.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nf {

// Registers the section with the scene loader; returns true (for static registration).
bool installMaterialSection();
// One material's description; bad data fails through the reader, naming the material and key.
Material readMaterial(const std::string& name, const nlohmann::json& description,
                      FieldReader& reader);

} // namespace nf
