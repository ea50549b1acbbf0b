/*
 * Gathers vertices and index triples, then hands both to a `Mesh`. The public triangle and quad
 * calls end in `addTriangleFacing`, which settles the winding. Corners must be added before a
 * triangle names them, since their positions are read at once.
 */
#include "platform/render/mesh_builder.h"

namespace nf {

std::uint32_t MeshBuilder::addVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    return vertexCount() - 1;
}

std::uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    return addVertex(Vertex{position, normal, uv, Color(1)});
}

void MeshBuilder::addTriangleFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                    Vec3 facing) {
    const Vec3 pa = vertices_[a].position;
    const Vec3 face = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
    // The squared cross product is four times the squared area, so triangles below about 5e-8
    // square metres are dropped; this removes the collapsed halves of quads at a pole.
    if (glm::dot(face, face) < 1e-14f)
        return;
    if (glm::dot(face, facing) < 0)
        std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    addTriangleFacing(a, b, c, vertices_[a].normal + vertices_[b].normal + vertices_[c].normal);
}

void MeshBuilder::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void MeshBuilder::addQuadFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                Vec3 outward) {
    addTriangleFacing(a, b, c, outward);
    addTriangleFacing(a, c, d, outward);
}

Mesh MeshBuilder::build(std::string name, float formError) && {
    return Mesh(std::move(name), std::move(vertices_), std::move(indices_), formError);
}

} // namespace nf
