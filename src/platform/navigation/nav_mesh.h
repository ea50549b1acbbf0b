#pragma once
// A navigation mesh: the walkable surface of a level as convex polygons (Detour), built from
// level triangles with Recast, with the queries the game needs. Queries say in their return
// value when they find nothing.
#include "platform/core/math.h"
#include "platform/navigation/nav_build_settings.h"
#include "platform/navigation/nav_triangles.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtNavMeshParams;

namespace nf {

class Random;

// Which walkable polygons a query answers with.
enum class NavRegion {
    Any,
    // Those of the main region only: the connected part of the mesh with the largest area, a
    // level's ground, without the islands that no walk from it reaches (see nav_main_region.h).
    Main,
};

// A point on a navigation mesh and the Detour reference of the polygon it lies in.
struct NavLocation {
    Vec3 point{0}; // [Units: m]
    std::uint32_t polygon = 0;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh of `triangles`; null when nothing in them is walkable.
    static std::unique_ptr<NavMesh> build(const NavBuildInput& triangles,
                                          const NavBuildSettings& settings);
    // The mesh that serialize() wrote; null when the bytes are not a whole, intact mesh, with
    // why in `problem` when given. Every part is checked before Detour sees it, so damaged bytes
    // whose checksum was made to match are refused too.
    static std::unique_ptr<NavMesh> deserialize(std::span<const std::uint8_t> bytes,
                                                std::string* problem = nullptr);
    std::vector<std::uint8_t> serialize() const;

    int tileCount() const;
    int polygonCount() const;

    // The walkable polygons of `region` as triangles: each polygon as a fan from its first
    // corner, so that neighbouring entries of the index list mostly lie in one polygon. Facing
    // up.
    NavMeshTriangulation triangulation(NavRegion region = NavRegion::Any) const;
    // The point of the mesh nearest to `point` among the polygons of `region` that reach into
    // the box of `searchHalfExtents` around it; none when no polygon does. [Units: m]
    std::optional<Vec3> nearestPoint(Vec3 point, Vec3 searchHalfExtents,
                                     NavRegion region = NavRegion::Any) const;
    // The same, with the polygon found.
    std::optional<NavLocation> locate(Vec3 point, Vec3 searchHalfExtents,
                                      NavRegion region = NavRegion::Any) const;
    // A point on the mesh, polygons weighted by their area.
    std::optional<Vec3> randomPoint(Random& random) const;

    // For the platform code that drives Detour itself (agents, benchmarks).
    dtNavMesh& detour() { return *mesh_; }
    const dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }

private:
    NavMesh();
    bool init(const dtNavMeshParams& params);
    // Checks a copy of `data` and gives it to Detour; why not, or an empty text.
    std::string addTile(std::span<const std::uint8_t> data);
    const dtQueryFilter& filterOf(NavRegion region) const;

    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::unique_ptr<dtQueryFilter> mainRegionFilter_;
};

} // namespace nf
