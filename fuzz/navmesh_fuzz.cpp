// Baked navigation meshes: any bytes as a mesh file, its checksum made to match first, so that
// damage meets the reader's own checks rather than stopping at the checksum. A mesh it accepts
// is used as the game uses it: its main region and triangulation, nearest and random points,
// and agents walking between them.
#include "fuzz_support.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_hash.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The file's header: magic, format version, then the checksum of everything after it.
constexpr std::size_t kChecksumAt = 8;
constexpr std::size_t kBodyAt = 16;
constexpr std::size_t kLookups = 64; // points looked up near the first corners
constexpr int kAgents = 3;
constexpr int kSteps = 30;
constexpr float kStep = 0.02f; // [Units: s]

void sealChecksum(std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kBodyAt)
        return;
    nf::NavHash check;
    check.add(std::span(bytes).subspan(kBodyAt));
    const std::uint64_t value = check.value();
    std::memcpy(&bytes[kChecksumAt], &value, sizeof value);
}

void checkTriangulation(const nf::NavMeshTriangulation& t) {
    if (t.indices.size() % 3 != 0)
        nf::fuzz::broken("a triangulation is whole triangles");
    for (const int i : t.indices)
        if (i < 0 || static_cast<std::size_t>(i) >= t.vertices.size())
            nf::fuzz::broken("a triangulation names only its own vertices");
}

// An engine whose scene holds only agents, kept from input to input: each mesh is given to its
// navigation in turn.
struct Walkers {
    nf::Engine engine{nf::platformSetup()};
    std::vector<nf::NavMeshAgent*> agents;

    Walkers() {
        for (int i = 0; i < kAgents; ++i)
            agents.push_back(
                &engine.scene().createObject("Walker").addComponent<nf::NavMeshAgent>());
    }

    void walk(std::shared_ptr<nf::NavMesh> mesh) {
        nf::NavigationWorld& navigation = engine.scene().system<nf::NavigationWorld>();
        nf::Random random(1);
        navigation.setMesh(mesh);
        for (nf::NavMeshAgent* agent : agents)
            if (const auto from = mesh->randomPoint(random))
                agent->warp(*from);
        for (nf::NavMeshAgent* agent : agents)
            if (const auto to = mesh->randomPoint(random))
                agent->setDestination(*to);
        for (int i = 0; i < kSteps; ++i)
            engine.frame(kStep);
        for (nf::NavMeshAgent* agent : agents)
            agent->remainingDistance();
        navigation.setMesh(nullptr);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nf::fuzz::scratch();
    static Walkers walkers;
    std::vector<std::uint8_t> bytes(data, data + size);
    sealChecksum(bytes);
    std::shared_ptr<nf::NavMesh> mesh = nf::NavMesh::deserialize(bytes);
    if (!mesh)
        return 0;
    checkTriangulation(mesh->triangulation());
    const nf::NavMeshTriangulation ground = mesh->triangulation(nf::NavRegion::Main);
    checkTriangulation(ground);
    for (std::size_t i = 0; i < ground.vertices.size() && i < kLookups; ++i) {
        const nf::Vec3 corner = ground.vertices[i];
        mesh->nearestPoint(corner, nf::NavigationWorld::kSearchHalfExtents, nf::NavRegion::Main);
        mesh->locate(corner + nf::Vec3(3, 1, -3), {2, 4, 2});
    }
    walkers.walk(std::move(mesh));
    return 0;
}
