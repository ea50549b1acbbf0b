/*
 * Stores mesh data and measures its box and radius once, at construction.
 */
#include "platform/render/mesh.h"

#include <algorithm>

namespace nf {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (vertices_.empty())
        return;
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    bounds_.min = bounds_.max = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
    const Vec3 center = bounds_.center();
    for (const Vertex& v : vertices_)
        radius_ = std::max(radius_, glm::length(v.position - center));
}

} // namespace nf
