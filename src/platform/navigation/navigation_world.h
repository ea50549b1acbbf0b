#pragma once
// The navigation of an engine (scene.system<NavigationWorld>(), shared by the loaded level and
// the objects kept through loads): the level's mesh, and the crowd of all agents, moved once per
// physics tick after the bodies. The mesh is made at the end of the level's load when the level
// has static colliders, agents or a NavMeshSettings: read from the meshes the game's build baked
// (see nav_mesh_cache.h) when one matches, else built. A level laid out by code gets its mesh
// on first use outside a frame; never during one: agents that come later to a level without a
// mesh wait without one (said once). Large built meshes (more than one tile) are kept in the
// data directory, keyed by the geometry and the settings, so a level is built only once per
// change.
#include "platform/core/math.h"
#include "platform/navigation/nav_build_settings.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/scene_system.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class dtCrowd;
struct dtCrowdAgentParams;

namespace nf {

class NavMeshAgent;
class Random;

class NavigationWorld : public SceneSystem {
public:
    // [Units: m] How far from a point the mesh is looked for: destinations, placing agents.
    static constexpr Vec3 kSearchHalfExtents{10, 20, 10};

    // Kept agents walk the loaded level's mesh: one navigation per engine.
    static constexpr bool kOnePerEngine = true;

    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld() override;

    SystemStage stage() const override { return SystemStage::Navigation; }
    // When no agent is kept through loads, the crowd goes with the level at once.
    void levelUnloading() override;
    // Drops the old level's mesh.
    void levelLoading() override;
    // Makes the new level's mesh (baked, cached or built), unless the load already asked for it.
    void levelLoaded() override;

    // How the mesh is built; a NavMeshSettings component in the scene takes their place.
    NavBuildSettings buildSettings;
    // Keeps large meshes in the data directory between runs.
    bool cacheLargeMeshes = true;

    // The scene's mesh, built on first use outside a frame; null when nothing in the scene is
    // walkable, or while a frame runs and none was made.
    NavMesh* mesh();
    // Uses `mesh` from now on (tools, tests, benchmarks); null drops the mesh, so that the next
    // use builds it again from the scene. Agents are placed on the new mesh.
    void setMesh(std::shared_ptr<NavMesh> mesh);

    enum class Baked { Written, NoMesh, Failed };
    // Writes the level's mesh into `directory` (made when missing), named for the level's geometry
    // and settings as the game's load looks for it (see nav_mesh_cache.h).
    Baked bakeInto(const std::filesystem::path& directory);

    // The walkable surface of `region` as triangles, made once per mesh; empty without a mesh.
    const NavMeshTriangulation& triangulation(NavRegion region = NavRegion::Any);
    std::optional<Vec3> nearestPoint(Vec3 point, Vec3 searchHalfExtents = kSearchHalfExtents,
                                     NavRegion region = NavRegion::Any);
    std::optional<Vec3> randomPoint(Random& random);

    // Moves every agent by one physics step (seconds).
    void fixedStep(float step) override;

    int agentCount() const { return liveAgents_; }

private:
    friend class NavMeshAgent;
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    bool setDestination(NavMeshAgent& agent, Vec3 target);
    void resetPath(NavMeshAgent& agent);
    float remainingDistance(const NavMeshAgent& agent) const;
    Vec3 velocity(const NavMeshAgent& agent) const;
    bool warp(NavMeshAgent& agent, Vec3 position);

    NavBuildSettings sceneSettings() const;
    // The baked mesh for this geometry, else one from the data directory's cache, else a fresh
    // build; null when nothing is walkable.
    std::shared_ptr<NavMesh> buildFromScene(NavBuildInput input);
    void useBuilt(std::shared_ptr<NavMesh> mesh);
    // A crowd with room for every agent, made for agents up to `radius` (and those it was made
    // for): made again when it has too little room or is made for smaller agents. Costs a walk
    // over the agents only when it is made again.
    bool ensureCrowd(float radius);
    // [Units: m] of the largest agent, at least the smallest crowd radius.
    float largestRadius() const;
    void rebuildCrowd(int capacity, float maxRadius);
    void dropCrowd();
    // Brings the crowd up to date with the agent's object and fields before the crowd moves.
    void syncIn(NavMeshAgent& agent);
    // Moves the object to where the crowd put the agent; ends arrived or failed paths.
    void syncOut(NavMeshAgent& agent, float step);
    // The crowd's steering parameters for the agent's fields, noted as the ones given.
    dtCrowdAgentParams takeSteering(NavMeshAgent& agent);
    void join(NavMeshAgent& agent);
    void leave(NavMeshAgent& agent);
    bool requestTarget(NavMeshAgent& agent, const NavLocation& target);
    bool arrived(const NavMeshAgent& agent) const;

    std::shared_ptr<NavMesh> mesh_;
    bool meshTried_ = false;
    std::uint64_t meshKey_ = 0; // of the geometry and settings the level's mesh was made for
    bool toldWaiting_ = false;  // that agents wait without a mesh, once per level
    // By region (NavRegion's values), made when first asked for.
    std::array<std::optional<NavMeshTriangulation>, 2> triangulations_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    int crowdCapacity_ = 0;
    float crowdMaxRadius_ = 0;
    std::vector<NavMeshAgent*> agents_; // in joining order, with emptied slots (slot_list.h)
    size_t emptyAgentSlots_ = 0;
    int liveAgents_ = 0;
};

} // namespace nf
