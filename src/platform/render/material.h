#pragma once
// How a surface looks: a shared asset that renderers name in scene files ("material": "Red")
// and that game code swaps at run time (gun skins are materials put on a gun's renderers).
#include "platform/core/math.h"

#include <string>

namespace nf {

// Patterns made in code (the game ships no image files); each tints by the material colour.
enum class TextureKind { None, Checker, Stripes, Noise, Camo };

struct Material {
    std::string name;
    Color color{1}; // base colour; alpha below 1 draws it see-through, after solids
    TextureKind texture = TextureKind::None;
    Vec2 textureScale{1};     // repeats of the pattern per texture unit, along u and v
    Vec3 emission{0};         // light of its own, added after lighting (0 to 1 each)
    bool unlit = false;       // colour as is, no lights, shadows or fog shading
    float specular = 0.2f;    // [0, 1] strength of highlights
    float shininess = 24;     // [Limit: > 0] highlight tightness (Blinn-Phong exponent)
    bool doubleSided = false; // drawn from both sides (decals, leaves)

    bool transparent() const { return color.w < 1; }
};

// What a renderer with no material draws with: plain light grey, lit.
const Material& defaultMaterial();

} // namespace nf
