#include "platform/navigation/nav_tile_check.h"

#include <DetourNavMesh.h>
#include <bit>
#include <cmath>
#include <cstdint>

namespace nf {
namespace {

// The parts of a tile's data, in the order Detour lays them out, each padded to 4 bytes.
struct Layout {
    std::int64_t header, verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree,
        offMeshCons;

    std::int64_t total() const {
        return header + verts + polys + links + detailMeshes + detailVerts + detailTris + bvTree +
               offMeshCons;
    }
};

std::int64_t padded(std::int64_t bytes) {
    return (bytes + 3) & ~std::int64_t{3};
}

Layout layoutOf(const dtMeshHeader& h) {
    const auto part = [](std::int64_t count, std::int64_t size) { return padded(count * size); };
    return {padded(sizeof(dtMeshHeader)),
            part(h.vertCount, 3 * sizeof(float)),
            part(h.polyCount, sizeof(dtPoly)),
            part(h.maxLinkCount, sizeof(dtLink)),
            part(h.detailMeshCount, sizeof(dtPolyDetail)),
            part(h.detailVertCount, 3 * sizeof(float)),
            part(h.detailTriCount, 4),
            part(h.bvNodeCount, sizeof(dtBVNode)),
            part(h.offMeshConCount, sizeof(dtOffMeshConnection))};
}

bool inWorld(float v) {
    return std::isfinite(v) && std::abs(v) <= kNavWorldLimit;
}

bool allInWorld(const float* values, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (!inWorld(values[i]))
            return false;
    return true;
}

bool isLength(float v) {
    return std::isfinite(v) && v >= 0;
}

// The sides on which Detour's builder marks a polygon edge as leading into the next tile:
// along x (0, 4) and along z (2, 6).
bool isTileSide(unsigned side) {
    return side == 0 || side == 2 || side == 4 || side == 6;
}

std::string headerProblem(const dtMeshHeader& h, const dtNavMeshParams& params, std::int64_t size) {
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "not Detour tile data of this version";
    for (const int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount,
                            h.detailVertCount, h.detailTriCount, h.bvNodeCount, h.offMeshConCount})
        if (count < 0)
            return "a negative count";
    if (layoutOf(h).total() != size)
        return "its counts do not add up to its size of " + std::to_string(size) + " bytes";
    if (h.polyCount < 1 || h.polyCount > params.maxPolys)
        return std::to_string(h.polyCount) + " polygons, not 1 to " +
               std::to_string(params.maxPolys);
    // Detour ends its free list of links at the last one.
    if (h.maxLinkCount < 1)
        return "no room for links";
    if (h.detailMeshCount != h.polyCount)
        return "not one detail mesh per polygon";
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount)
        return "off-mesh connections, which the game never builds";
    if (!isLength(h.walkableHeight) || !isLength(h.walkableRadius) || !isLength(h.walkableClimb))
        return "a bad agent size";
    for (int k = 0; k < 3; ++k)
        if (!inWorld(h.bmin[k]) || !inWorld(h.bmax[k]) || h.bmin[k] > h.bmax[k])
            return "bad bounds";
    // Queries quantise points in the tile's bounds to 16 bits.
    for (int k = 0; k < 3; ++k)
        if (h.bvNodeCount > 0 &&
            !(isLength(h.bvQuantFactor) && h.bvQuantFactor * (h.bmax[k] - h.bmin[k]) <= 65535))
            return "a bounding volume scale that overflows";
    // The place in the grid, as its bounds say, in a grid of at most maxTiles places from the
    // origin on; one layer per place.
    const double cx = (static_cast<double>(h.bmin[0]) + h.bmax[0]) / 2;
    const double cz = (static_cast<double>(h.bmin[2]) + h.bmax[2]) / 2;
    if (h.x < 0 || h.x >= params.maxTiles || h.y < 0 || h.y >= params.maxTiles ||
        h.x != std::floor((cx - params.orig[0]) / params.tileWidth) ||
        h.y != std::floor((cz - params.orig[2]) / params.tileHeight) || h.layer != 0)
        return "its place in the grid (" + std::to_string(h.x) + ", " + std::to_string(h.y) +
               ") is not where its bounds lie";
    return {};
}

std::string polygonProblem(const dtMeshHeader& h, const dtPoly& poly) {
    if (poly.getType() != DT_POLYTYPE_GROUND)
        return "is not ground";
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
        return "has " + std::to_string(poly.vertCount) + " corners";
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount)
            return "names vertex " + std::to_string(poly.verts[j]) + " of " +
                   std::to_string(h.vertCount);
        const unsigned nei = poly.neis[j];
        const bool toNextTile = (nei & DT_EXT_LINK) != 0;
        if (toNextTile ? !isTileSide(nei & ~unsigned{DT_EXT_LINK})
                       : nei > static_cast<unsigned>(h.polyCount))
            return "has a bad neighbour " + std::to_string(nei);
    }
    return {};
}

// Corner `k` of a polygon whose corners were checked, seen from above (x, z).
struct Corner {
    float x, z;
};
Corner cornerOf(const float* verts, const dtPoly& poly, int k) {
    const float* v = &verts[poly.verts[k % poly.vertCount] * 3];
    return {v[0], v[2]};
}

// [Units: m] How far from the tile's bounds a vertex may lie, and a tile edge from the tile's
// side: Detour's own slack when it joins tiles.
constexpr float kBoundsSlack = 0.01f;

// A ray walked across polygons (Detour's raycast, which the crowd's steering runs) ends only if
// every polygon is convex and winds one way (clockwise seen from above, as Recast makes them),
// neighbours share an edge, and edges into the next tile lie on the tile's side; otherwise it
// can pass between two polygons for ever.
std::string shapeProblem(const dtMeshHeader& h, const float* verts, const dtPoly* polys, int p) {
    const dtPoly& poly = polys[p];
    float twiceArea = 0;
    for (int k = 0; k < poly.vertCount; ++k) {
        const Corner a = cornerOf(verts, poly, k), b = cornerOf(verts, poly, k + 1),
                     c = cornerOf(verts, poly, k + 2);
        if ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x) > 0)
            return "is not convex, or winds the wrong way";
        const Corner first = cornerOf(verts, poly, 0);
        twiceArea += (b.x - first.x) * (c.z - first.z) - (b.z - first.z) * (c.x - first.x);
        if (a.x < h.bmin[0] - kBoundsSlack || a.x > h.bmax[0] + kBoundsSlack ||
            a.z < h.bmin[2] - kBoundsSlack || a.z > h.bmax[2] + kBoundsSlack)
            return "has a corner outside the tile";
    }
    if (!(twiceArea < 0))
        return "has no area";
    for (int j = 0; j < poly.vertCount; ++j) {
        const unsigned nei = poly.neis[j];
        const Corner a = cornerOf(verts, poly, j), b = cornerOf(verts, poly, j + 1);
        if (nei & DT_EXT_LINK) {
            const unsigned side = nei & ~unsigned{DT_EXT_LINK};
            const bool alongX = side == 0 || side == 4;
            const float line =
                alongX ? (side == 0 ? h.bmax[0] : h.bmin[0]) : (side == 2 ? h.bmax[2] : h.bmin[2]);
            const float from = alongX ? a.x : a.z, to = alongX ? b.x : b.z;
            if (std::abs(from - line) > kBoundsSlack || std::abs(to - line) > kBoundsSlack)
                return "leads into the next tile from an edge off the tile's side";
        } else if (nei != 0) {
            const dtPoly& other = polys[nei - 1];
            bool shared = false;
            for (int k = 0; k < other.vertCount && !shared; ++k)
                shared = other.neis[k] == static_cast<unsigned>(p + 1) &&
                         other.verts[k] == poly.verts[(j + 1) % poly.vertCount] &&
                         other.verts[(k + 1) % other.vertCount] == poly.verts[j];
            if (!shared)
                return "and its neighbour " + std::to_string(nei - 1) + " share no edge";
        }
    }
    return {};
}

// The detail triangles of a polygon name its corners, then its own detail vertices. Detour's
// nearest point on a polygon follows the triangle edges on its boundary, and needs one.
std::string detailProblem(const dtMeshHeader& h, const dtPoly& poly, const dtPolyDetail& detail,
                          const unsigned char* tris) {
    if (std::int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
        return "has a detail mesh past the tile's detail data";
    if (detail.triCount < 1)
        return "has a detail mesh without triangles";
    bool boundary = false;
    for (int t = 0; t < detail.triCount; ++t) {
        const unsigned char* tri = &tris[(std::int64_t{detail.triBase} + t) * 4];
        for (int k = 0; k < 3; ++k) {
            if (tri[k] >= poly.vertCount + detail.vertCount)
                return "has a detail triangle naming a vertex it lacks";
            boundary = boundary || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY);
        }
    }
    return boundary ? std::string() : "has a detail mesh with no edge on its boundary";
}

std::string bvTreeProblem(const dtMeshHeader& h, const dtBVNode* nodes) {
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const std::int64_t i = nodes[n].i;
        // A leaf names its polygon; an inner node says how many nodes its subtree spans.
        if (i >= 0 ? i >= h.polyCount : -i > h.bvNodeCount - n)
            return "bounding volume node " + std::to_string(n) + " leads outside the tree";
    }
    return {};
}

} // namespace

std::string navMeshParamsProblem(const dtNavMeshParams& params, std::uint32_t tileCount) {
    for (const float v : params.orig)
        if (!inWorld(v))
            return "a bad origin";
    if (!(inWorld(params.tileWidth) && params.tileWidth > 0 && inWorld(params.tileHeight) &&
          params.tileHeight > 0))
        return "a bad tile size";
    const auto tiles = static_cast<unsigned>(params.maxTiles);
    if (params.maxTiles < 1 || !std::has_single_bit(tiles) ||
        std::bit_width(tiles) - 1 > kNavTileAndPolyBits - kNavMinPolyBits)
        return "room for " + std::to_string(params.maxTiles) + " tiles";
    if (params.maxPolys != (1 << kNavTileAndPolyBits) / params.maxTiles)
        return "room for " + std::to_string(params.maxPolys) + " polygons a tile";
    if (tileCount < 1 || tileCount > tiles)
        return std::to_string(tileCount) + " tiles in room for " + std::to_string(tiles);
    return {};
}

std::string navTileProblem(std::span<const unsigned char> data, const dtNavMeshParams& params) {
    if (data.size() < sizeof(dtMeshHeader))
        return "shorter than a tile header";
    const auto& h = *reinterpret_cast<const dtMeshHeader*>(data.data());
    if (std::string problem = headerProblem(h, params, static_cast<std::int64_t>(data.size()));
        !problem.empty())
        return problem;
    const Layout layout = layoutOf(h);
    const unsigned char* at = data.data() + layout.header;
    const auto* verts = reinterpret_cast<const float*>(at);
    const auto* polys = reinterpret_cast<const dtPoly*>(at += layout.verts);
    const auto* details = reinterpret_cast<const dtPolyDetail*>(at += layout.polys + layout.links);
    const auto* detailVerts = reinterpret_cast<const float*>(at += layout.detailMeshes);
    const unsigned char* detailTris = at += layout.detailVerts;
    const auto* nodes = reinterpret_cast<const dtBVNode*>(at += layout.detailTris);
    if (!allInWorld(verts, std::int64_t{h.vertCount} * 3) ||
        !allInWorld(detailVerts, std::int64_t{h.detailVertCount} * 3))
        return "a vertex off the world";
    for (int p = 0; p < h.polyCount; ++p) {
        std::string problem = polygonProblem(h, polys[p]);
        if (problem.empty())
            problem = detailProblem(h, polys[p], details[p], detailTris);
        if (!problem.empty())
            return "polygon " + std::to_string(p) + " " + problem;
    }
    for (int p = 0; p < h.polyCount; ++p)
        if (const std::string problem = shapeProblem(h, verts, polys, p); !problem.empty())
            return "polygon " + std::to_string(p) + " " + problem;
    return bvTreeProblem(h, nodes);
}

} // namespace nf
