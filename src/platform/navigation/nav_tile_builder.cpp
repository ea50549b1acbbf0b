/*
 * Turns level triangles into Detour tile bytes by voxelising them with Recast, one grid tile at a
 * time. planTiles lays the grid; buildTiles then sorts the triangles into the tiles they may touch
 * and lets threads claim tile numbers from a shared counter, with a TileBuild of its own for each
 * tile. Threads write only to the slots of the tiles they claimed, in vectors sized beforehand, so
 * the results need no lock, but the input, settings and grid must not change until the threads are
 * joined. Failures are kept as text and logged after that.
 */
#include "platform/navigation/nav_tile_builder.h"

#include "platform/core/log.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>

namespace nf {
namespace {

// Counts the calling thread, which builds tiles as well.
constexpr int kMaxWorkers = 8;

// Recast's objects must go back through its own free functions. These deleters see to that on
// every early return of a build step.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Turns metres into the whole cells Recast counts in. Agent height and radius round up and climb
// rounds down, so the agent is not taken for smaller or more able than it is: a radius of 0.6 m in
// cells of 0.25 m is 2.4, so 3 cells.
rcConfig tileConfig(const NavBuildSettings& s, const NavTileGrid& grid, int tx, int tz) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    // Recast compares the height of a triangle's normal with the cosine of this angle, which falls
    // to zero at 90 degrees, so the limit stays below that.
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxEdgeError;
    // Areas are divided by the area of a cell: 2 m^2 in cells of 0.25 m is 2 / 0.0625 = 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // The border lets walls just outside the tile erode the ground just inside it, so that
    // neighbouring tiles meet without seams.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailMaxError;

    // The bounds grow by the same border as the width in cells, and the two must agree. With 64
    // cells of 0.25 m and a border of 6, tile 1 of a grid starting at 0 covers 16 to 32 m, and its
    // field 14.5 to 33.5 m: 19 m, or 76 cells.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.boundsMin.x + static_cast<float>(tx) * grid.tileWidth - border;
    cfg.bmin[1] = grid.boundsMin.y;
    cfg.bmin[2] = grid.boundsMin.z + static_cast<float>(tz) * grid.tileWidth - border;
    cfg.bmax[0] = grid.boundsMin.x + static_cast<float>(tx + 1) * grid.tileWidth + border;
    cfg.bmax[1] = grid.boundsMax.y;
    cfg.bmax[2] = grid.boundsMin.z + static_cast<float>(tz + 1) * grid.tileWidth + border;
    return cfg;
}

// The triangles of `input` whose xz bounds touch each tile (with its border), per tile.
std::vector<std::vector<int>> binTriangles(const NavBuildInput& input,
                                           const NavBuildSettings& settings,
                                           const NavTileGrid& grid) {
    std::vector<std::vector<int>> bins(static_cast<size_t>(grid.tileCount()));
    // The same border as in tileConfig, in metres. Were it smaller, walls in the border would be
    // missing from the tile's field and would not erode the ground inside.
    const float border =
        (std::ceil(settings.agentRadius / settings.cellSize) + 3) * settings.cellSize;
    // Clamping takes in what lies past the grid once the border is added, and a point exactly on
    // the far edge: 32 m in two tiles of 16 m gives 2, which becomes 1.
    const auto tileOf = [&](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / grid.tileWidth)), 0,
                          count - 1);
    };
    for (int t = 0; t < input.triangleCount(); ++t) {
        Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (int k = 0; k < 3; ++k) {
            const Vec3 v =
                input.vertices[static_cast<size_t>(input.indices[static_cast<size_t>(t * 3 + k)])];
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        // With tiles of 16 m and a border of 1.5 m, a triangle from 15 to 15.5 m reaches from 13.5
        // to 17 m and goes to tiles 0 and 1.
        const int x0 = tileOf(lo.x - border, grid.boundsMin.x, grid.tilesX);
        const int x1 = tileOf(hi.x + border, grid.boundsMin.x, grid.tilesX);
        const int z0 = tileOf(lo.z - border, grid.boundsMin.z, grid.tilesZ);
        const int z1 = tileOf(hi.z + border, grid.boundsMin.z, grid.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                bins[static_cast<size_t>(z * grid.tilesX + x)].push_back(t);
    }
    return bins;
}

// The build of one tile, meant for one run. Each step leaves its Recast object in a member for the
// next step. The input and settings are held by reference and must outlive it.
class TileBuild {
public:
    TileBuild(const NavBuildInput& input, const NavBuildSettings& settings, const NavTileGrid& grid,
              int tx, int tz)
        : input_(input), settings_(settings), tx_(tx), tz_(tz),
          cfg_(tileConfig(settings, grid, tx, tz)) {}

    // Tells the two empty results of run apart: text here means a step failed, no text means the
    // tile has no walkable ground.
    const std::string& failure() const { return failure_; }

    // The tile's Detour data; empty when nothing in it is walkable or a step failed.
    std::vector<unsigned char> run(const std::vector<int>& triangles) {
        if (triangles.empty())
            return {};
        // Each step needs the one before it, so the first false ends the build.
        if (!rasterise(triangles) || !regions() || !polygons())
            return {};
        return detourData();
    }

private:
    // Worker threads do not log: the failure is told on the calling thread after the build.
    bool failed(const char* step) {
        failure_ = "Navigation mesh: tile (" + std::to_string(tx_) + ", " + std::to_string(tz_) +
                   ") failed at " + step;
        return false;
    }

    bool rasterise(const std::vector<int>& triangles) {
        solid_.reset(rcAllocHeightfield());
        if (!solid_ || !rcCreateHeightfield(&ctx_, *solid_, cfg_.width, cfg_.height, cfg_.bmin,
                                            cfg_.bmax, cfg_.cs, cfg_.ch))
            return failed("the height field");
        std::vector<int> tris;
        tris.reserve(triangles.size() * 3);
        for (int t : triangles)
            for (int k = 0; k < 3; ++k)
                tris.push_back(input_.indices[static_cast<size_t>(t * 3 + k)]);
        const int nt = static_cast<int>(triangles.size());
        const int nv = static_cast<int>(input_.vertices.size());
        // All vertices are passed as one flat run of floats, and the tile's triangles pick theirs
        // by index. This relies on Vec3 being three packed floats.
        const float* verts = &input_.vertices.front().x;
        // Triangles start as unwalkable and only those gentle enough are marked. Steep ones are
        // still rasterised, since they block the way.
        std::vector<unsigned char> areas(triangles.size(), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx_, cfg_.walkableSlopeAngle, verts, nv, tris.data(), nt,
                                areas.data());
        if (!rcRasterizeTriangles(&ctx_, verts, nv, tris.data(), areas.data(), nt, *solid_,
                                  cfg_.walkableClimb))
            return failed("rasterising");
        // The order matters: this filter can make spans walkable again that the ledge filter takes
        // away, so the ledge filter has to come after it.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg_.walkableClimb, *solid_);
        rcFilterLedgeSpans(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *solid_);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg_.walkableHeight, *solid_);
        return true;
    }

    bool regions() {
        compact_.reset(rcAllocCompactHeightfield());
        if (!compact_ || !rcBuildCompactHeightfield(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb,
                                                    *solid_, *compact_))
            return failed("the compact height field");
        // The compact field replaces it; freeing it here lowers the memory held while several
        // tiles are built at once.
        solid_.reset();
        // Pulls the ground back from walls and edges by the agent's radius, so that the agent's
        // centre may go right up to a polygon's edge.
        if (!rcErodeWalkableArea(&ctx_, cfg_.walkableRadius, *compact_))
            return failed("eroding");
        // rcBuildRegions grows its regions from these distances, so they must be there first.
        if (!rcBuildDistanceField(&ctx_, *compact_))
            return failed("the distance field");
        if (!rcBuildRegions(&ctx_, *compact_, cfg_.borderSize, cfg_.minRegionArea,
                            cfg_.mergeRegionArea))
            return failed("regions");
        return true;
    }

    bool polygons() {
        contours_.reset(rcAllocContourSet());
        if (!contours_ || !rcBuildContours(&ctx_, *compact_, cfg_.maxSimplificationError,
                                           cfg_.maxEdgeLen, *contours_))
            return failed("contours");
        // No contour means no walkable ground, which is not a failure: false without a text.
        if (contours_->nconts == 0)
            return false;
        polys_.reset(rcAllocPolyMesh());
        if (!polys_ || !rcBuildPolyMesh(&ctx_, *contours_, cfg_.maxVertsPerPoly, *polys_))
            return failed("polygons");
        detail_.reset(rcAllocPolyMeshDetail());
        if (!detail_ || !rcBuildPolyMeshDetail(&ctx_, *polys_, *compact_, cfg_.detailSampleDist,
                                               cfg_.detailSampleMaxError, *detail_))
            return failed("the detail mesh");
        return polys_->npolys > 0;
    }

    std::vector<unsigned char> detourData() {
        // Recast leaves the flags at zero, and a polygon without the walkable flag would not pass
        // the mesh's query filter.
        for (int i = 0; i < polys_->npolys; ++i)
            polys_->flags[i] = polys_->areas[i] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;
        dtNavMeshCreateParams p{};
        p.verts = polys_->verts;
        p.vertCount = polys_->nverts;
        p.polys = polys_->polys;
        p.polyAreas = polys_->areas;
        p.polyFlags = polys_->flags;
        p.polyCount = polys_->npolys;
        p.nvp = polys_->nvp;
        p.detailMeshes = detail_->meshes;
        p.detailVerts = detail_->verts;
        p.detailVertsCount = detail_->nverts;
        p.detailTris = detail_->tris;
        p.detailTriCount = detail_->ntris;
        // Detour's second tile coordinate is the grid's z.
        p.tileX = tx_;
        p.tileY = tz_;
        // The tile's own bounds without the border, which Recast took off when it built the
        // contours. The wider ones in cfg_ would make neighbouring tiles overlap.
        std::copy(polys_->bmin, polys_->bmin + 3, p.bmin);
        std::copy(polys_->bmax, polys_->bmax + 3, p.bmax);
        // Detour takes these in metres, so they come from the settings and not from the cell
        // counts in cfg_.
        p.walkableHeight = settings_.agentHeight;
        p.walkableRadius = settings_.agentRadius;
        p.walkableClimb = settings_.agentMaxClimb;
        p.cs = cfg_.cs;
        p.ch = cfg_.ch;
        p.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&p, &data, &size)) {
            failed("the Detour data");
            return {};
        }
        // The buffer belongs to Detour's allocator, so the bytes are copied out and it goes back
        // through dtFree.
        std::vector<unsigned char> bytes(data, data + size);
        dtFree(data);
        return bytes;
    }

    const NavBuildInput& input_;
    const NavBuildSettings& settings_;
    int tx_, tz_;
    rcConfig cfg_;
    // Logging and timers are off. Each tile has its own context, so threads share none.
    rcContext ctx_{false};
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid_;
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact_;
    std::unique_ptr<rcContourSet, ContourDeleter> contours_;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys_;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail_;
    std::string failure_;
};

} // namespace

// Bounds come from the vertices that triangles name, so unused vertices do not stretch the grid.
// Without a whole triangle the grid keeps its zero counts, and buildTiles then returns nothing.
NavTileGrid planTiles(const NavBuildInput& input, const NavBuildSettings& settings) {
    NavTileGrid grid;
    if (input.indices.size() < 3 || input.vertices.empty())
        return grid;
    grid.boundsMin = Vec3(std::numeric_limits<float>::max());
    grid.boundsMax = Vec3(-std::numeric_limits<float>::max());
    for (int i : input.indices) {
        const Vec3 v = input.vertices[static_cast<size_t>(i)];
        grid.boundsMin = glm::min(grid.boundsMin, v);
        grid.boundsMax = glm::max(grid.boundsMax, v);
    }
    // Headroom above the highest surface, so that agents standing on it fit in the grid.
    grid.boundsMax.y += settings.agentHeight;
    grid.tileWidth = static_cast<float>(settings.tileSize) * settings.cellSize;
    // A part of a tile counts as a whole one: 40 m in tiles of 16 m is 2.5, so 3. Geometry with no
    // extent along an axis still gets one tile.
    const auto count = [&](float extent) {
        return std::max(1, static_cast<int>(std::ceil(extent / grid.tileWidth)));
    };
    grid.tilesX = count(grid.boundsMax.x - grid.boundsMin.x);
    grid.tilesZ = count(grid.boundsMax.z - grid.boundsMin.z);
    return grid;
}

std::vector<std::vector<unsigned char>>
buildTiles(const NavBuildInput& input, const NavBuildSettings& settings, const NavTileGrid& grid) {
    const std::vector<std::vector<int>> bins = binTriangles(input, settings, grid);
    std::vector<std::vector<unsigned char>> tiles(bins.size());
    std::vector<std::string> failures(bins.size());
    std::atomic<int> next{0};
    const auto work = [&] {
        // Each increment is atomic, so no two threads get the same tile, and a thread that drew
        // small tiles simply takes more of them.
        for (int i = next++; i < grid.tileCount(); i = next++) {
            const auto slot = static_cast<size_t>(i);
            // Undoes the z * tilesX + x numbering of the bins: in a grid 3 tiles wide, tile 7 is x
            // = 1, z = 2.
            TileBuild build(input, settings, grid, i % grid.tilesX, i / grid.tilesX);
            tiles[slot] = build.run(bins[slot]);
            failures[slot] = build.failure();
        }
    };
    // hardware_concurrency may answer 0 when it does not know, which counts as 1. With one worker
    // no thread is started.
    const int workers =
        std::min({grid.tileCount(), kMaxWorkers,
                  static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))});
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    // Results and failures may be read only after this. The threads also refer to locals of this
    // function, so it must not return before them.
    for (std::thread& t : threads)
        t.join();
    for (const std::string& failure : failures)
        if (!failure.empty())
            logWarning(failure);
    // From here a place in the list no longer gives the tile's place in the grid; the tile's data
    // carries its own coordinates.
    std::erase_if(tiles, [](const std::vector<unsigned char>& t) { return t.empty(); });
    return tiles;
}

} // namespace nf
