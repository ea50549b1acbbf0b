#pragma once
// Meshes on the GPU: each Mesh is uploaded once, on first draw, and let go when the last owner
// of the Mesh drops it. Each has a vertex array whose per-instance attributes read from the
// instance buffer at an offset chosen per draw.
#include "platform/render/mesh.h"

#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace nf {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GlMeshCache {
public:
    // Every vertex array reads its instance data from `instanceBuffer`.
    explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The GPU copy of `mesh` (owned by a shared_ptr), uploaded now if it is new.
    const GlMesh& get(const Mesh& mesh);
    // Deletes the GPU copies of meshes that nobody holds any more.
    void dropUnused();

    // Points the mesh's instance attributes at `byteOffset` in the instance buffer; binds its
    // vertex array.
    void bindInstances(const GlMesh& mesh, size_t byteOffset) const;

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        GlMesh gpu;
    };
    static void release(GlMesh& gpu);

    GLuint instanceBuffer_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

// The per-instance data of one mesh renderer, as the vertex arrays read it.
struct InstanceData {
    float model[16];
    float normalMatrix[9];
};

} // namespace nf
