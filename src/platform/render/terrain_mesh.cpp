#include "platform/render/terrain_mesh.h"

#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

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

// The vertex of sample (x, z), coloured against the field's lowest height and its height span.
Vertex sampleVertex(const HeightField& field, int x, int z, float low, float span) {
    const float h = field.sample(x, z);
    const Vec3 p = field.origin + Vec3(static_cast<float>(x) * field.cellSize, h,
                                       static_cast<float>(z) * field.cellSize);
    const Vec3 n = field.normalAt(p.x, p.z);
    const Color c = terrainColor(n, (h - low) / span);
    return Vertex{p, n, Vec2(p.x, p.z) / kMetresPerTextureUnit, Color(Vec3(c) * wobble(x, z), 1)};
}

// Cells along each side of a section.
constexpr int kSectionCells = 16;
// Each form of a section takes every n-th sample: the full one first.
constexpr std::array<int, 3> kFormStrides{1, 2, 4};
// [Units: m] how far skirts reach below the farthest the coarsest form strays from the ground.
constexpr float kSkirtMargin = 0.5f;

// Sample indices from `first` to `last` every `stride`, `last` always included.
std::vector<int> samplesAlong(int first, int last, int stride) {
    std::vector<int> samples;
    for (int i = first; i < last; i += stride)
        samples.push_back(i);
    samples.push_back(last);
    return samples;
}

// A section's samples: x0..x1 and z0..z1, both ends included.
struct SectionRect {
    int x0, z0, x1, z1;
};

// [Units: m] the most the edges of the form of that stride stray from the ground along the
// section's borders, where a neighbour drawn at another form meets it.
float borderError(const HeightField& field, const SectionRect& r, int stride) {
    float worst = 0;
    const auto along = [&](int first, int last, auto height) {
        const std::vector<int> coarse = samplesAlong(first, last, stride);
        for (size_t k = 0; k + 1 < coarse.size(); ++k)
            for (int i = coarse[k]; i <= coarse[k + 1]; ++i) {
                const float t = static_cast<float>(i - coarse[k]) /
                                static_cast<float>(coarse[k + 1] - coarse[k]);
                const float line =
                    height(coarse[k]) + (height(coarse[k + 1]) - height(coarse[k])) * t;
                worst = std::max(worst, std::abs(height(i) - line));
            }
    };
    for (int z : {r.z0, r.z1})
        along(r.x0, r.x1, [&](int x) { return field.sample(x, z); });
    for (int x : {r.x0, r.x1})
        along(r.z0, r.z1, [&](int z) { return field.sample(x, z); });
    return worst;
}

// [Units: m] the farthest the ground of the form through the samples xs x zs strays from the
// field's at any of the section's samples (between the form's samples, its quads are taken as
// bilinear: close to the two triangles each is drawn as).
float formError(const HeightField& field, const std::vector<int>& xs, const std::vector<int>& zs) {
    float worst = 0;
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            for (int z = zs[j]; z <= zs[j + 1]; ++z)
                for (int x = xs[i]; x <= xs[i + 1]; ++x) {
                    const float u =
                        static_cast<float>(x - xs[i]) / static_cast<float>(xs[i + 1] - xs[i]);
                    const float v =
                        static_cast<float>(z - zs[j]) / static_cast<float>(zs[j + 1] - zs[j]);
                    const float near =
                        glm::mix(field.sample(xs[i], zs[j]), field.sample(xs[i + 1], zs[j]), u);
                    const float far = glm::mix(field.sample(xs[i], zs[j + 1]),
                                               field.sample(xs[i + 1], zs[j + 1]), u);
                    worst = std::max(worst, std::abs(field.sample(x, z) - glm::mix(near, far, v)));
                }
    return worst;
}

// One form of a section: its samples at that stride, and a skirt `skirt` metres deep hanging
// from each border, so that no gap opens where it meets a neighbour drawn at another form.
Mesh sectionForm(const HeightField& field, const SectionRect& r, int stride, float skirt, float low,
                 float span, const std::string& name) {
    const std::vector<int> xs = samplesAlong(r.x0, r.x1, stride);
    const std::vector<int> zs = samplesAlong(r.z0, r.z1, stride);
    MeshBuilder b;
    std::vector<Vertex> grid;
    for (int z : zs)
        for (int x : xs)
            grid.push_back(sampleVertex(field, x, z, low, span));
    for (const Vertex& v : grid)
        b.addVertex(v);
    const auto row = static_cast<std::uint32_t>(xs.size());
    const auto rows = static_cast<std::uint32_t>(zs.size());
    for (std::uint32_t z = 0; z + 1 < rows; ++z)
        for (std::uint32_t x = 0; x + 1 < row; ++x) {
            const std::uint32_t a = z * row + x;
            b.addQuad(a, a + 1, a + row + 1, a + row);
        }
    const auto hang = [&](std::uint32_t start, std::uint32_t step, std::uint32_t count,
                          Vec3 outward) {
        const std::uint32_t lowered = b.vertexCount();
        for (std::uint32_t i = 0; i < count; ++i) {
            Vertex v = grid[start + i * step];
            v.position.y -= skirt;
            b.addVertex(v);
        }
        for (std::uint32_t i = 0; i + 1 < count; ++i)
            b.addQuadFacing(start + i * step, start + (i + 1) * step, lowered + i + 1, lowered + i,
                            outward);
    };
    hang(0, 1, row, -kForward);
    hang((rows - 1) * row, 1, row, kForward);
    hang(0, row, rows, -kRight);
    hang(row - 1, row, rows, kRight);
    return std::move(b).build(name, formError(field, xs, zs));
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
    const float span = std::max(1e-3f, field.maxHeight() - low);
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x)
            b.addVertex(sampleVertex(field, x, z, low, span));
    const auto row = static_cast<std::uint32_t>(field.samplesX);
    for (std::uint32_t z = 0; z + 1 < static_cast<std::uint32_t>(field.samplesZ); ++z)
        for (std::uint32_t x = 0; x + 1 < row; ++x) {
            const std::uint32_t a = z * row + x;
            b.addQuad(a, a + 1, a + row + 1, a + row);
        }
    return std::move(b).build(std::move(name));
}

std::shared_ptr<Mesh> makeTerrainSections(const HeightField& field, std::string name) {
    const float low = field.minHeight();
    const float span = std::max(1e-3f, field.maxHeight() - low);
    std::vector<std::shared_ptr<Mesh>> sections;
    for (int z0 = 0; z0 + 1 < field.samplesZ; z0 += kSectionCells)
        for (int x0 = 0; x0 + 1 < field.samplesX; x0 += kSectionCells) {
            const SectionRect r{x0, z0, std::min(x0 + kSectionCells, field.samplesX - 1),
                                std::min(z0 + kSectionCells, field.samplesZ - 1)};
            const float skirt = borderError(field, r, kFormStrides.back()) + kSkirtMargin;
            const std::string sectionName = name + "/" + std::to_string(x0 / kSectionCells) + "," +
                                            std::to_string(z0 / kSectionCells);
            std::vector<std::shared_ptr<Mesh>> forms;
            for (int stride : kFormStrides)
                forms.push_back(std::make_shared<Mesh>(
                    sectionForm(field, r, stride, skirt, low, span, sectionName)));
            std::shared_ptr<Mesh> full = forms.front();
            forms.erase(forms.begin());
            full->setSimplerForms(std::move(forms));
            sections.push_back(std::move(full));
        }
    auto whole = std::make_shared<Mesh>(std::move(name), std::vector<Vertex>{},
                                        std::vector<std::uint32_t>{});
    whole->setSections(std::move(sections));
    return whole;
}

} // namespace nf
