#pragma once
// Triangle meshes on the CPU: what primitives and terrain build and the renderer uploads once.
// Triangles wind so that cross(b - a, c - a) points out of the surface, along the normals.
// A mesh may carry simpler forms of itself, drawn in its place where it looks small, and may be
// made of sections (a terrain's chunks) that are culled and simplified one by one.
#include "platform/core/math.h"

#include <cstdint>
#include <memory>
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

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    // `formError`: [Units: m] in the mesh's own space, the farthest its surface strays from the
    // shape it is a simpler form of (0 for a full shape), which says how far away it must be to
    // look the same.
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         float formError = 0);

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    // Three per triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    // [Units: m] from bounds().center() to the farthest vertex: what view culling tests.
    float boundingRadius() const { return radius_; }
    float formError() const { return formError_; }

    // The same shape with fewer triangles, each coarser than the one before (a larger error).
    const std::vector<std::shared_ptr<Mesh>>& simplerForms() const { return simpler_; }
    void setSimplerForms(std::vector<std::shared_ptr<Mesh>> forms) { simpler_ = std::move(forms); }

    // Pieces drawn in its place, each culled and simplified on its own; a mesh made of sections
    // has no triangles of its own, and its bounds are theirs.
    const std::vector<std::shared_ptr<Mesh>>& sections() const { return sections_; }
    void setSections(std::vector<std::shared_ptr<Mesh>> sections);

private:
    void fitBounds(const std::vector<Vec3>& points);

    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    float radius_ = 0;
    float formError_ = 0;
    std::vector<std::shared_ptr<Mesh>> simpler_;
    std::vector<std::shared_ptr<Mesh>> sections_;
};

} // namespace nf
