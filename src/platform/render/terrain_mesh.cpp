/*
 * Turns a height field into a coloured mesh: vertices go in row by row, then quads refer to them
 * by that order. Each vertex takes its colour from terrainColor, varied slightly by a wobble that
 * depends only on the sample's indices.
 */
#include "platform/render/terrain_mesh.h"

#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cstdint>

namespace nf {
namespace {

constexpr float kMetresPerTextureUnit = 4;
constexpr Vec3 kGrass{0.30f, 0.50f, 0.19f};
constexpr Vec3 kDirt{0.46f, 0.37f, 0.25f};
constexpr Vec3 kRock{0.50f, 0.49f, 0.47f};

// Smoothstep from 0 to 1, needing from and to to differ: ramp(0.05, 0.14, 0.0725) has t = 0.25 and
// gives about 0.156.
float ramp(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A steady brightness wobble per sample, so that wide fields of one colour show their shape.
float wobble(int x, int z) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return 0.94f + 0.12f * static_cast<float>(h & 0xffu) / 255.0f;
}

} // namespace

Color terrainColor(Vec3 normal, float heightFraction) {
    // One minus the cosine of the tilt: dirt starts near 18 degrees and is full near 31, rock runs
    // from about 39 to 50.
    const float slope = 1 - std::clamp(normal.y, 0.0f, 1.0f);
    const float dirt = ramp(0.05f, 0.14f, slope);
    // Height alone gives at most 70% rock.
    const float rock =
        std::max(ramp(0.22f, 0.36f, slope), 0.7f * ramp(0.8f, 0.97f, heightFraction));
    return Color(glm::mix(glm::mix(kGrass, kDirt, dirt), kRock, rock), 1);
}

Mesh makeTerrainMesh(const HeightField& field, std::string name) {
    MeshBuilder b;
    const float low = field.minHeight();
    // The lower bound keeps a flat field from dividing 0 by 0.
    const float span = std::max(1e-3f, field.maxHeight() - low);
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x) {
            const float h = field.sample(x, z);
            const Vec3 p = field.origin + Vec3(static_cast<float>(x) * field.cellSize, h,
                                               static_cast<float>(z) * field.cellSize);
            const Vec3 n = field.normalAt(p.x, p.z);
            const Color c = terrainColor(n, (h - low) / span);
            b.addVertex(Vertex{p, n, Vec2(p.x, p.z) / kMetresPerTextureUnit,
                               Color(Vec3(c) * wobble(x, z), 1)});
        }
    const auto row = static_cast<std::uint32_t>(field.samplesX);
    for (std::uint32_t z = 0; z + 1 < static_cast<std::uint32_t>(field.samplesZ); ++z)
        for (std::uint32_t x = 0; x + 1 < row; ++x) {
            // With 4 samples a row, the cell at x = 1, z = 2 has a = 9 and corners 9, 10, 14, 13.
            const std::uint32_t a = z * row + x;
            b.addQuad(a, a + 1, a + row + 1, a + row);
        }
    return std::move(b).build(std::move(name));
}

} // namespace nf
