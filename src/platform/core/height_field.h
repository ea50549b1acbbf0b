#pragma once
// A terrain height field: a regular grid of heights over the x-z plane, shared by the terrain's
// mesh and its collider so that what is drawn is what is walked on.
#include "platform/core/math.h"

#include <cstdint>
#include <vector>

namespace nf {

struct HeightField {
    Vec3 origin{0};             // [Units: m] world position of sample (0, 0)
    float cellSize = 1;         // [Units: m] [Limit: > 0] distance between neighbouring samples
    int samplesX = 2;           // [Limit: >= 2] samples along x
    int samplesZ = 2;           // [Limit: >= 2] samples along z
    std::vector<float> heights; // [Units: m] above origin.y, row-major: index = z * samplesX + x

    float sample(int x, int z) const;
    // Height in world units at a world (x, z), bilinear between samples, clamped at the edges.
    float heightAt(float worldX, float worldZ) const;
    // Upward surface normal at a world (x, z).
    Vec3 normalAt(float worldX, float worldZ) const;
    float sizeX() const { return cellSize * static_cast<float>(samplesX - 1); }
    float sizeZ() const { return cellSize * static_cast<float>(samplesZ - 1); }
    float minHeight() const;
    float maxHeight() const;
};

// A feature added to a flat height field: a smooth hill (positive height) or hollow (negative).
struct HillFeature {
    Vec2 center;  // [Units: m] world x, z
    float radius; // [Units: m] where the feature fades to nothing
    float height; // [Units: m] at the centre
};

// Flat areas kept level (roads, the castle yard): heights inside blend to `height`.
struct FlatArea {
    Vec2 min, max; // [Units: m] world x, z corners
    float height;  // [Units: m] above the origin
    float blend;   // [Units: m] width of the border over which it blends into the land
};

struct HeightFieldRecipe {
    Vec3 origin{0};
    Vec2 size{100, 100}; // [Units: m]
    float cellSize = 2;  // [Units: m]
    float baseHeight = 0;
    float noiseAmplitude = 0; // [Units: m] of gentle rolling ground
    float noiseScale = 40;    // [Units: m] wavelength of the rolling ground
    std::uint32_t seed = 1;
    std::vector<HillFeature> hills;
    std::vector<FlatArea> flats;
};

// Deterministic: the same recipe always gives the same heights.
HeightField makeHeightField(const HeightFieldRecipe& recipe);

} // namespace nf
