/*
 * Builds a grid of terrain heights from a recipe and answers height and slope queries on it.
 * makeHeightField fills the grid row by row along z, layering base height, noise, hills and then
 * flat areas at each point. Stored heights are relative to origin.y, which heightAt adds back.
 * Queries outside the grid are clamped to its border, so they return the edge height instead of
 * failing.
 */
#include "platform/core/height_field.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {

float smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Value noise on an integer lattice, smooth between lattice points; range [-1, 1].
float latticeValue(int x, int z, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflow give the same
    // hash everywhere.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits map 0 to -1 and 65535 to 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

float valueNoise(float x, float z, std::uint32_t seed) {
    // Floor, not a plain cast, which rounds towards zero: -0.3 must fall in cell -1 at 0.7 of the
    // way, or the cells on both sides of 0 would mirror each other.
    const float fx = std::floor(x);
    const float fz = std::floor(z);
    const int ix = static_cast<int>(fx);
    const int iz = static_cast<int>(fz);
    const float tx = smoothstep(x - fx);
    const float tz = smoothstep(z - fz);
    const float a = latticeValue(ix, iz, seed);
    const float b = latticeValue(ix + 1, iz, seed);
    const float c = latticeValue(ix, iz + 1, seed);
    const float d = latticeValue(ix + 1, iz + 1, seed);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
}

} // namespace

float HeightField::sample(int x, int z) const {
    x = std::clamp(x, 0, samplesX - 1);
    z = std::clamp(z, 0, samplesZ - 1);
    return heights[static_cast<size_t>(z) * static_cast<size_t>(samplesX) + static_cast<size_t>(x)];
}

float HeightField::heightAt(float worldX, float worldZ) const {
    const float gx =
        std::clamp((worldX - origin.x) / cellSize, 0.0f, static_cast<float>(samplesX - 1));
    const float gz =
        std::clamp((worldZ - origin.z) / cellSize, 0.0f, static_cast<float>(samplesZ - 1));
    // At the far edge the cell index steps back by one so that x0 + 1 still exists: with 5
    // samples, gx = 4 gives x0 = 3 and tx = 1, the last sample exactly.
    const int x0 = std::min(static_cast<int>(gx), samplesX - 2);
    const int z0 = std::min(static_cast<int>(gz), samplesZ - 2);
    const float tx = gx - static_cast<float>(x0);
    const float tz = gz - static_cast<float>(z0);
    const float h = glm::mix(glm::mix(sample(x0, z0), sample(x0 + 1, z0), tx),
                             glm::mix(sample(x0, z0 + 1), sample(x0 + 1, z0 + 1), tx), tz);
    return origin.y + h;
}

Vec3 HeightField::normalAt(float worldX, float worldZ) const {
    const float d = cellSize;
    const float hx = heightAt(worldX + d, worldZ) - heightAt(worldX - d, worldZ);
    const float hz = heightAt(worldX, worldZ + d) - heightAt(worldX, worldZ - d);
    // hx and hz are rises over a run of 2 * d, so (-hx, 2d, -hz) is perpendicular to the slope. A
    // 1:1 climb along x gives about (-0.71, 0.71, 0).
    return glm::normalize(Vec3(-hx, 2 * d, -hz));
}

// The field must have samples, as there is no smallest element in an empty grid; makeHeightField
// makes at least 2 x 2.
float HeightField::minHeight() const {
    return *std::min_element(heights.begin(), heights.end());
}
float HeightField::maxHeight() const {
    return *std::max_element(heights.begin(), heights.end());
}

HeightField makeHeightField(const HeightFieldRecipe& r) {
    HeightField field;
    field.origin = r.origin;
    field.cellSize = std::max(0.01f, r.cellSize);
    // The cell size is kept and the extent gives way: 10 m in 3 m cells rounds to 3 cells, 4
    // samples, 9 m. Two samples are the minimum, since heightAt interpolates across a whole cell.
    field.samplesX = std::max(2, static_cast<int>(std::round(r.size.x / field.cellSize)) + 1);
    field.samplesZ = std::max(2, static_cast<int>(std::round(r.size.y / field.cellSize)) + 1);
    field.heights.resize(static_cast<size_t>(field.samplesX) * static_cast<size_t>(field.samplesZ));
    for (int z = 0; z < field.samplesZ; ++z) {
        for (int x = 0; x < field.samplesX; ++x) {
            // Noise is read at world positions, so fields with the same noise settings agree
            // wherever their samples coincide.
            const float wx = r.origin.x + static_cast<float>(x) * field.cellSize;
            const float wz = r.origin.z + static_cast<float>(z) * field.cellSize;
            float h = r.baseHeight;
            if (r.noiseAmplitude != 0) {
                const float s = std::max(1.0f, r.noiseScale);
                // The weights add up to 1, so the sum stays within the amplitude. The second layer
                // has half the feature size and its own seed.
                h += r.noiseAmplitude * (0.7f * valueNoise(wx / s, wz / s, r.seed) +
                                         0.3f * valueNoise(wx * 2 / s, wz * 2 / s, r.seed + 7));
            }
            for (const HillFeature& hill : r.hills) {
                const float d = glm::length(Vec2(wx, wz) - hill.center);
                // Half way out a hill adds half its height, and overlapping hills add up. A radius
                // of 0 never gets past this test, so nothing divides by it.
                if (d < hill.radius)
                    h += hill.height * smoothstep(1 - d / hill.radius);
            }
            // Flats come after the hills so they can level them; where two flats overlap, the
            // later one has the last word.
            for (const FlatArea& flat : r.flats) {
                // Distance to the rectangle on each axis, 0 between its sides, so `outside` is 0
                // anywhere within it.
                const float dx = std::max({flat.min.x - wx, 0.0f, wx - flat.max.x});
                const float dz = std::max({flat.min.y - wz, 0.0f, wz - flat.max.y});
                const float outside = std::sqrt(dx * dx + dz * dz);
                // With a blend of 4 m, a point 2 m outside gets weight 0.5, midway between terrain
                // and flat. Without a blend the edge is a sheer step.
                const float weight = flat.blend > 0 ? 1 - smoothstep(outside / flat.blend)
                                                    : (outside > 0 ? 0.0f : 1.0f);
                h = glm::mix(h, flat.height, weight);
            }
            field.heights[static_cast<size_t>(z) * static_cast<size_t>(field.samplesX) +
                          static_cast<size_t>(x)] = h;
        }
    }
    return field;
}

} // namespace nf
