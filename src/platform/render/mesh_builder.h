#pragma once
// Collects vertices and triangles for a Mesh. Triangles are wound from the vertex normals, so
// builders only say which corners belong together, never in which order.
#include "platform/render/mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nf {

class MeshBuilder {
public:
    std::uint32_t addVertex(const Vertex& vertex);
    std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
    // Adds the triangle wound so that it faces along its corners' normals; skips one of no area.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles over the corners a, b, c, d taken in order around the quad.
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // The same, facing along `outward` whatever the corners' normals say (a terrain's skirt,
    // which hangs straight down but is lit as the ground above it).
    void addQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                       Vec3 outward);

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
    // `formError`: see Mesh.
    Mesh build(std::string name, float formError = 0) &&;

private:
    void addTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 facing);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace nf
