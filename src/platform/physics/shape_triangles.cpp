#include "platform/physics/shape_triangles.h"

#include <cmath>
#include <numbers>

namespace nf {
namespace {

constexpr int kRings = 8;     // latitude steps from pole to pole, even so the equator is a ring
constexpr int kSegments = 12; // longitude steps around the axis

// Cyclic axis permutations keep the winding: the y-up frame is turned to put y on `axis`.
Vec3 onAxis(Vec3 p, int axis) {
    if (axis == 0)
        return {p.y, p.z, p.x};
    if (axis == 2)
        return {p.z, p.x, p.y};
    return p;
}

} // namespace

void appendBoxTriangles(Vec3 halfExtents, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    // Per face: the normal axis, then the two others in cyclic order, walked counter-clockwise.
    static constexpr float kQuad[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float side : {1.0f, -1.0f}) {
            const int base = static_cast<int>(vertices.size());
            for (int k = 0; k < 4; ++k) {
                // The far side is walked the other way round.
                const int at = side > 0 ? k : 3 - k;
                Vec3 p{0};
                p[axis] = side * halfExtents[axis];
                p[u] = kQuad[at][0] * halfExtents[u];
                p[v] = kQuad[at][1] * halfExtents[v];
                vertices.push_back(p);
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

void appendCapsuleTriangles(float radius, float halfCylinder, int axis, std::vector<Vec3>& vertices,
                            std::vector<int>& indices) {
    // Rings from the top pole down; with a straight part the equator is repeated, once per
    // half, and the band between the two is the cylinder.
    struct Ring {
        float height, radius;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= kRings; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kRings;
        const float shift = i < kRings / 2 ? halfCylinder : -halfCylinder;
        if (i == kRings / 2 && halfCylinder > 0)
            rings.push_back({std::cos(angle) * radius + halfCylinder, std::sin(angle) * radius});
        rings.push_back({std::cos(angle) * radius + shift, std::sin(angle) * radius});
    }
    const int base = static_cast<int>(vertices.size());
    for (const Ring& ring : rings)
        for (int j = 0; j < kSegments; ++j) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kSegments;
            vertices.push_back(onAxis(
                {std::cos(angle) * ring.radius, ring.height, std::sin(angle) * ring.radius}, axis));
        }
    const int last = static_cast<int>(rings.size()) - 1;
    for (int k = 0; k < last; ++k)
        for (int j = 0; j < kSegments; ++j) {
            const int a = base + k * kSegments + j;
            const int b = base + k * kSegments + (j + 1) % kSegments;
            const int c = a + kSegments;
            const int d = b + kSegments;
            if (k != 0) // the top pole ring has no width: one triangle per segment
                indices.insert(indices.end(), {a, b, c});
            if (k != last - 1)
                indices.insert(indices.end(), {b, d, c});
        }
}

} // namespace nf
