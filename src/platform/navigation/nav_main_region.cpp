/*
 * Finds the largest connected piece of a navigation mesh and flags its polygons. markMainRegion
 * has findParts flood-fill the mesh along Detour's links, which gives each walkable polygon a part
 * number and each part its summed area. It then picks the largest part and rewrites the flag on
 * the polygons of every tile. The links come into being as tiles are added, so the tiles must all
 * be in place before the call.
 */
#include "platform/navigation/nav_main_region.h"

#include "platform/navigation/nav_tile_builder.h"

#include <DetourNavMesh.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace nf {
namespace {

constexpr int kUnreached = -1;

// [Units: m^2] seen from above.
float areaOf(const dtMeshTile& tile, const dtPoly& poly) {
    // A fan of triangles from vertex 0, each adding twice its signed xz area. The square (0,0),
    // (2,0), (2,2), (0,2) gives 4 + 4 = 8, halved to 4. The sign depends on the winding, hence the
    // abs.
    const float* a = &tile.verts[poly.verts[0] * 3];
    float twice = 0;
    for (int k = 2; k < poly.vertCount; ++k) {
        const float* b = &tile.verts[poly.verts[k - 1] * 3];
        const float* c = &tile.verts[poly.verts[k] * 3];
        twice += (b[0] - a[0]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[0] - a[0]);
    }
    return std::abs(twice) / 2;
}

bool walkable(const dtPoly& poly) {
    return (poly.flags & kNavWalkableFlag) != 0;
}

// The connected parts of the mesh: a part number for every polygon (by tile index, then
// polygon index; kUnreached for polygons that are not walkable) and the area of each part.
struct Parts {
    std::vector<std::vector<int>> ofPolygon;
    std::vector<float> area;
};

Parts findParts(const dtNavMesh& mesh) {
    Parts parts;
    parts.ofPolygon.resize(static_cast<size_t>(mesh.getMaxTiles()));
    // Empty tile slots keep an empty list, which the loops below pass over and the bounds check on
    // links rejects.
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header)
            parts.ofPolygon[static_cast<size_t>(t)].assign(
                static_cast<size_t>(tile->header->polyCount), kUnreached);
    std::vector<std::pair<unsigned, unsigned>> open;
    for (unsigned t = 0; t < parts.ofPolygon.size(); ++t)
        for (unsigned p = 0; p < parts.ofPolygon[t].size(); ++p) {
            const dtMeshTile& tile = *mesh.getTile(static_cast<int>(t));
            if (parts.ofPolygon[t][p] != kUnreached || !walkable(tile.polys[p]))
                continue;
            const int part = static_cast<int>(parts.area.size());
            parts.area.push_back(0);
            // Numbered when pushed, not when popped, so a polygon enters the stack once and its
            // area counts once.
            parts.ofPolygon[t][p] = part;
            open.emplace_back(t, p);
            while (!open.empty()) {
                // A copy, since pop_back destroys the entry.
                const auto [ti, pi] = open.back();
                open.pop_back();
                const dtMeshTile& at = *mesh.getTile(static_cast<int>(ti));
                const dtPoly& poly = at.polys[pi];
                parts.area.back() += areaOf(at, poly);
                for (unsigned k = poly.firstLink; k != DT_NULL_LINK; k = at.links[k].next) {
                    const unsigned nt = mesh.decodePolyIdTile(at.links[k].ref);
                    const unsigned np = mesh.decodePolyIdPoly(at.links[k].ref);
                    if (nt >= parts.ofPolygon.size() || np >= parts.ofPolygon[nt].size() ||
                        parts.ofPolygon[nt][np] != kUnreached ||
                        !walkable(mesh.getTile(static_cast<int>(nt))->polys[np]))
                        continue;
                    parts.ofPolygon[nt][np] = part;
                    open.emplace_back(nt, np);
                }
            }
        }
    return parts;
}

} // namespace

void markMainRegion(dtNavMesh& mesh) {
    const Parts parts = findParts(mesh);
    // Of parts with equal areas, the one found first wins.
    const int main = parts.area.empty()
                         ? kUnreached
                         : static_cast<int>(std::max_element(parts.area.begin(), parts.area.end()) -
                                            parts.area.begin());
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        // as_const picks Detour's public const getTile; the other overload is private.
        const dtMeshTile* tile = std::as_const(mesh).getTile(t);
        if (!tile || !tile->header)
            continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const int part = parts.ofPolygon[static_cast<size_t>(t)][static_cast<size_t>(p)];
            // With no walkable polygon main is kUnreached too, and without the first test every
            // unwalkable polygon would match it.
            const bool inMain = part != kUnreached && part == main;
            const unsigned short flags = tile->polys[p].flags;
            // The other flags are kept. Clearing matters for tiles read from a cache, whose bytes
            // can carry the mark from before.
            mesh.setPolyFlags(base | static_cast<dtPolyRef>(p),
                              static_cast<unsigned short>(inMain ? flags | kNavMainRegionFlag
                                                                 : flags & ~kNavMainRegionFlag));
        }
    }
}

} // namespace nf
