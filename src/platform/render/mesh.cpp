#include "platform/render/mesh.h"

#include <algorithm>

namespace nf {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
           float formError)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)),
      formError_(formError) {
    // Builders grow their lists as they go: what they reserved beyond the mesh is let go.
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
    std::vector<Vec3> points;
    points.reserve(vertices_.size());
    for (const Vertex& v : vertices_)
        points.push_back(v.position);
    fitBounds(points);
}

void Mesh::fitBounds(const std::vector<Vec3>& points) {
    bounds_ = Bounds{};
    radius_ = 0;
    if (points.empty())
        return;
    bounds_.min = bounds_.max = points.front();
    for (const Vec3& p : points) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
    const Vec3 center = bounds_.center();
    for (const Vec3& p : points)
        radius_ = std::max(radius_, glm::length(p - center));
}

void Mesh::setSections(std::vector<std::shared_ptr<Mesh>> sections) {
    sections_ = std::move(sections);
    // The corners of the sections' boxes: a ball round them holds every section.
    std::vector<Vec3> corners;
    for (const auto& section : sections_)
        for (int i = 0; i < 8; ++i) {
            const Bounds& b = section->bounds();
            corners.push_back(Vec3(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                   i & 4 ? b.max.z : b.min.z));
        }
    fitBounds(corners);
}

} // namespace nf
