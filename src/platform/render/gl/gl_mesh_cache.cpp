/*
 * Uploads each mesh into a vertex array with its own vertex and index buffers, and finds them
 * again by the mesh's address. The weak pointer kept beside them tells whether that address still
 * means the same mesh and when the copy can go. `get` sets up all but the instance pointers;
 * bindInstances sets those, so it has to run before a mesh is drawn from a new offset.
 */
#include "platform/render/gl/gl_mesh_cache.h"

#include "platform/render/gl/gl_context_loss.h"
#include "platform/render/gl/gl_shaders.h"

#include <cstdint>

namespace nf {
namespace {

// With a buffer bound, glVertexAttribPointer takes its pointer argument as a byte offset into that
// buffer.
const void* byteOffset(size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_)
        release(entry.gpu);
}

void GlMeshCache::release(GlMesh& gpu) {
    if (glObjectsLost()) {
        gpu = GlMesh{};
        return;
    }
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GlMesh{};
}

const GlMesh& GlMeshCache::get(const Mesh& source) {
    // Null if no shared_ptr owns the mesh; its entry would then count as expired at the next
    // dropUnused.
    const std::shared_ptr<const Mesh> mesh = source.weak_from_this().lock();
    auto it = entries_.find(&source);
    // The same address may now hold a new mesh if the old one died since the last clean-up.
    if (it != entries_.end() && it->second.source.lock() == mesh)
        return it->second.gpu;
    if (it != entries_.end()) {
        release(it->second.gpu);
        entries_.erase(it);
    }
    Entry entry{mesh, {}};
    GlMesh& gpu = entry.gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(source.vertices().size() * sizeof(Vertex)),
                 source.vertices().data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              byteOffset(offset));
    };
    attribute(shaders::kPosition, 3, offsetof(Vertex, position));
    attribute(shaders::kNormal, 3, offsetof(Vertex, normal));
    attribute(shaders::kUv, 2, offsetof(Vertex, uv));
    attribute(shaders::kColor, 4, offsetof(Vertex, color));
    // The matrix columns advance once per instance. This loop covers the normal matrix too, so it
    // counts on kNormalMatrix being kModel + 4.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(shaders::kModel + i);
        glVertexAttribDivisor(shaders::kModel + i, 1);
    }
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it has to be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(source.indices().size() * sizeof(std::uint32_t)),
                 source.indices().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(source.indices().size());
    glBindVertexArray(0);
    // The reference survives later insertions, as an unordered_map keeps its elements in place,
    // but not the removal of this entry.
    return entries_.emplace(&source, std::move(entry)).first->second.gpu;
}

void GlMeshCache::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->second.source.expired()) {
            release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
}

void GlMeshCache::bindInstances(const GlMesh& mesh, size_t offset) const {
    glBindVertexArray(mesh.vertexArray);
    // Each glVertexAttribPointer call records the buffer bound at that moment, so the instance
    // buffer is bound first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr GLsizei stride = sizeof(InstanceData);
    // A column is 16 bytes: with offset 200, model column 2 starts at 200 + 32 = 232.
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(
            shaders::kModel + i, 4, GL_FLOAT, GL_FALSE, stride,
            byteOffset(offset + offsetof(InstanceData, model) + i * 4 * sizeof(float)));
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(
            shaders::kNormalMatrix + i, 3, GL_FLOAT, GL_FALSE, stride,
            byteOffset(offset + offsetof(InstanceData, normalMatrix) + i * 3 * sizeof(float)));
}

} // namespace nf
