#pragma once
// Triangle meshes on the CPU: what primitives and terrain build and the renderer uploads once.
// Triangles wind so that cross(b - a, c - a) points out of the surface, along the normals.
#include "platform/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nf {

struct Vertex {
    Vec3 position{0}; // [Units: m] in the mesh's own space
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};     // texture coordinates; repeat beyond [0, 1]
    Color color{1}; // multiplies the material colour (terrain paints grass, dirt and rock here)
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    // Three per triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    // [Units: m] from bounds().center() to the farthest vertex: what view culling tests.
    float boundingRadius() const { return radius_; }

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    float radius_ = 0;
};

} // namespace nf
