/*
 * Builds the built-in shapes as meshes and maps their names to kinds. Round shapes are lists of
 * rings that `addLathe` turns into a surface, with `addDisc` closing the cylinder; flat shapes
 * place their corners directly. `makePrimitive` picks a row of `kRoundDetail` by form, and that
 * row sets both the triangle count and the error stored in the mesh. Winding is left to
 * `MeshBuilder`, so correct vertex normals are what make the faces point outward.
 */
#include "platform/render/primitive_meshes.h"

#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace nf {
namespace {

constexpr float kPi = 3.14159265358979f;

// How finely round shapes are cut, by form: the full one first, then the simpler ones.
struct RoundDetail {
    int segments;        // around the y axis
    int sphereRings;     // pole to pole
    int capsuleCapRings; // pole to equator of each end
};
// Rows must run from fine to coarse, as the row index is the form number and the first row is the
// reference for `roundError`. Steps from pole to pole (11.25, 22.5 and 30 degrees) stay smaller
// than those around the axis (15, 30 and 45), so the segments make the larger gap.
constexpr std::array<RoundDetail, 3> kRoundDetail{{{24, 16, 8}, {12, 8, 4}, {8, 6, 3}}};

// One ring of a shape turned about the y axis.
struct Ring {
    float y;       // [Units: m]
    float radius;  // [Units: m] 0 at a pole
    Vec2 normalRY; // normal as (outward, up) parts
    float v;       // texture coordinate along the shape
};

// A surface of revolution through the rings, in order; poles close with single triangles.
void addLathe(MeshBuilder& b, const std::vector<Ring>& rings, int segments) {
    // Indices count from here, so a lathe can be added to a builder that already holds vertices.
    const std::uint32_t first = b.vertexCount();
    for (const Ring& ring : rings)
        for (int s = 0; s <= segments; ++s) {
            // Runs to u = 1 inclusive: the last vertex lies where the first does but needs its own
            // texture coordinate, or the texture would run backwards across the last segment. 24
            // segments thus give 25 vertices per ring.
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 out(std::sin(u * 2 * kPi), 0, std::cos(u * 2 * kPi));
            b.addVertex(out * ring.radius + Vec3(0, ring.y, 0),
                        glm::normalize(out * ring.normalRY.x + Vec3(0, ring.normalRY.y, 0)),
                        Vec2(u, ring.v));
        }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (std::uint32_t s = 0; s + 1 < row; ++s) {
            const std::uint32_t a = first + r * row + s;
            // Joins a segment of one ring to the same segment of the next. Where a ring is a pole,
            // two of the corners coincide and the builder drops that half; a full sphere keeps 16
            // * 24 * 2 - 48 = 720 triangles.
            b.addQuad(a, a + 1, a + row + 1, a + row);
        }
}

// A flat disc at height y facing up (+1) or down (-1).
void addDisc(MeshBuilder& b, float y, float radius, float facing, int segments) {
    const Vec3 normal(0, facing, 0);
    // The disc has its own centre and rim vertices, because sharing the wall's would share their
    // sideways normals and blur the edge in the lighting.
    const std::uint32_t center = b.addVertex(Vec3(0, y, 0), normal, Vec2(0.5f));
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2 * kPi;
        const Vec2 p(std::sin(angle), std::cos(angle));
        b.addVertex(Vec3(p.x * radius, y, p.y * radius), normal, p * 0.5f + 0.5f);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        b.addTriangle(center, center + 1 + s, center + 2 + s);
}

// [Units: m] the farthest the rim of a round shape 1 m across strays from the full form's: its
// segments' chords fall short of the circle by half a metre times (1 - cos(half a segment)).
float roundError(const RoundDetail& detail) {
    const auto sagitta = [](int segments) {
        return 0.5f * (1 - std::cos(kPi / static_cast<float>(segments)));
    };
    // With 12 segments the gap is about 0.0170 m against 0.0043 m for 24, so form 1 has an error
    // near 0.0128 m; 8 segments give about 0.0338 m. The full form gives 0.
    return std::max(0.0f, sagitta(detail.segments) - sagitta(kRoundDetail.front().segments));
}

// The angle is measured from the top pole: 0 gives the top, half of pi the equator, pi the bottom.
// The normal comes from the angle alone, so `yOffset` moves the ring without tilting it.
Ring sphereRing(float polarAngle, float yOffset, float v) {
    const float s = std::sin(polarAngle), c = std::cos(polarAngle);
    return Ring{yOffset + 0.5f * c, 0.5f * s, Vec2(s, c), v};
}

Mesh makeBox() {
    MeshBuilder b;
    // Each face gets four vertices of its own, 24 in all, since a corner shared by three faces
    // could not hold three normals.
    const std::array<std::array<Vec3, 3>, 6> faces{{// normal, u axis, v axis
                                                    {kRight, kForward, kUp},
                                                    {-kRight, kForward, kUp},
                                                    {kUp, kRight, kForward},
                                                    {-kUp, kRight, kForward},
                                                    {kForward, kRight, kUp},
                                                    {-kForward, kRight, kUp}}};
    for (const auto& [n, u, v] : faces) {
        std::array<std::uint32_t, 4> corner{};
        const std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
        for (std::size_t i = 0; i < 4; ++i)
            corner[i] =
                b.addVertex((n + (uv[i].x * 2 - 1) * u + (uv[i].y * 2 - 1) * v) * 0.5f, n, uv[i]);
        b.addQuad(corner[0], corner[1], corner[2], corner[3]);
    }
    return std::move(b).build("box");
}

Mesh makeSphere(const RoundDetail& detail) {
    std::vector<Ring> rings;
    for (int i = 0; i <= detail.sphereRings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(detail.sphereRings);
        // `v` falls from 1 at the top pole to 0 at the bottom.
        rings.push_back(sphereRing(t * kPi, 0, 1 - t));
    }
    MeshBuilder b;
    addLathe(b, rings, detail.segments);
    return std::move(b).build("sphere", roundError(detail));
}

Mesh makeCapsule(const RoundDetail& detail) {
    std::vector<Ring> rings;
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i <= detail.capsuleCapRings; ++i) {
            // The first end sweeps 0 to 90 degrees and the second 90 to 180. Both include the
            // equator, at y = 0.5 and y = -0.5, and the lathe's quads between those two rings form
            // the straight wall.
            const float angle =
                (static_cast<float>(i) / static_cast<float>(detail.capsuleCapRings) + end) * kPi *
                0.5f;
            const float yOffset = end == 0 ? 0.5f : -0.5f;
            Ring ring = sphereRing(angle, yOffset, 0);
            // Taken from height, not angle, so the texture runs evenly along the wall: y = 1 gives
            // 1, the equators 0.75 and 0.25, y = -1 gives 0.
            ring.v = (ring.y + 1) * 0.5f;
            rings.push_back(ring);
        }
    MeshBuilder b;
    addLathe(b, rings, detail.segments);
    return std::move(b).build("capsule", roundError(detail));
}

Mesh makeCylinder(const RoundDetail& detail) {
    MeshBuilder b;
    addLathe(b, {Ring{1, 0.5f, Vec2(1, 0), 1}, Ring{-1, 0.5f, Vec2(1, 0), 0}}, detail.segments);
    addDisc(b, 1, 0.5f, 1, detail.segments);
    addDisc(b, -1, 0.5f, -1, detail.segments);
    return std::move(b).build("cylinder", roundError(detail));
}

Mesh makePlane() {
    constexpr int kCells = 10;
    constexpr float kSize = 10;
    MeshBuilder b;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            const Vec2 uv(static_cast<float>(x) / kCells, static_cast<float>(z) / kCells);
            b.addVertex(Vec3((uv.x - 0.5f) * kSize, 0, (uv.y - 0.5f) * kSize), kUp, uv);
        }
    // Ten cells need eleven vertices a side, 121 in all, shared between neighbouring cells because
    // their normals agree.
    const std::uint32_t row = kCells + 1;
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            const std::uint32_t a = z * row + x;
            b.addQuad(a, a + 1, a + row + 1, a + row);
        }
    return std::move(b).build("plane");
}

Mesh makeQuad() {
    MeshBuilder b;
    const std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<std::uint32_t, 4> corner{};
    for (std::size_t i = 0; i < 4; ++i)
        corner[i] = b.addVertex(Vec3(uv[i] - 0.5f, 0), -kForward, uv[i]);
    b.addQuad(corner[0], corner[1], corner[2], corner[3]);
    return std::move(b).build("quad");
}

constexpr std::array<std::pair<std::string_view, PrimitiveKind>, 6> kNames{{
    {"box", PrimitiveKind::Box},
    {"sphere", PrimitiveKind::Sphere},
    {"capsule", PrimitiveKind::Capsule},
    {"cylinder", PrimitiveKind::Cylinder},
    {"plane", PrimitiveKind::Plane},
    {"quad", PrimitiveKind::Quad},
}};

} // namespace

Mesh makePrimitive(PrimitiveKind kind, int form) {
    // Clamping keeps the index inside the table: form 5 of a sphere gives form 2, and flat kinds
    // always use row 0, which their builders ignore.
    const RoundDetail& round =
        kRoundDetail[static_cast<size_t>(std::clamp(form, 0, primitiveSimplerForms(kind)))];
    switch (kind) {
    case PrimitiveKind::Box:
        return makeBox();
    case PrimitiveKind::Sphere:
        return makeSphere(round);
    case PrimitiveKind::Capsule:
        return makeCapsule(round);
    case PrimitiveKind::Cylinder:
        return makeCylinder(round);
    case PrimitiveKind::Plane:
        return makePlane();
    case PrimitiveKind::Quad:
        return makeQuad();
    }
    // Reached only by a value outside the enum, which gets a box.
    return makeBox();
}

int primitiveSimplerForms(PrimitiveKind kind) {
    const bool round = kind == PrimitiveKind::Sphere || kind == PrimitiveKind::Capsule ||
                       kind == PrimitiveKind::Cylinder;
    return round ? static_cast<int>(kRoundDetail.size()) - 1 : 0;
}

// Matches the whole name, case included.
std::optional<PrimitiveKind> primitiveByName(std::string_view name) {
    for (const auto& [n, kind] : kNames)
        if (n == name)
            return kind;
    return std::nullopt;
}

} // namespace nf
