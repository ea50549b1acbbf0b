/*
 * Makes Detour navigation meshes, turns them into bytes and back, and answers point queries on
 * them. A mesh comes from build (level triangles through planTiles and buildTiles) or from
 * deserialize; both go through init, then addTile for each tile, then markMainRegion, and return
 * null on failure. The queries share one dtNavMeshQuery and choose between two filters: all
 * walkable ground, or the main region alone.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_hash.h"
#include "platform/navigation/nav_main_region.h"
#include "platform/navigation/nav_tile_builder.h"
#include "platform/navigation/nav_tile_check.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <bit>
#include <cstring>

namespace nf {
namespace {

constexpr int kQueryNodes = 2048;
constexpr std::uint32_t kMagic = 0x564e464e; // "NFNV"
// deserialize refuses any other number, so a change to the layout serialize writes needs a new
// one; otherwise old caches would be misread.
constexpr std::uint32_t kFormatVersion = 1;

// Little helpers for the serialised form: native byte order, since a cache never leaves the
// machine that wrote it.
template <class T> void put(std::vector<std::uint8_t>& out, const T& value) {
    // The raw bytes of the object, so T must be trivially copyable and hold no pointers.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// A cursor over bytes that refuses to read past their end. at_ never exceeds the size, so the
// subtraction in the checks cannot wrap, whereas at_ + size could overflow for a huge size. A
// failed read leaves the cursor where it was.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    template <class T> bool get(T& value) {
        if (bytes_.size() - at_ < sizeof(T))
            return false;
        // Copied rather than cast, because at_ need not be aligned for T.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool take(size_t size, std::span<const std::uint8_t>& out) {
        if (bytes_.size() - at_ < size)
            return false;
        // A view, not a copy: it lasts only as long as the bytes the Reader was given.
        out = bytes_.subspan(at_, size);
        at_ += size;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    size_t at_ = 0;
};

Vec3 toVec3(const float* p) {
    return {p[0], p[1], p[2]};
}

// The query filter of the random point draw has no way to pass state, so the draw's generator
// waits here for the length of one call.
thread_local Random* drawingFrom = nullptr;

// Works only while randomPoint has drawingFrom set. The cap is the largest float below 1.
float drawFraction() {
    // Detour wants [0, 1); the game's fractions include 1.
    return std::min(drawingFrom->value(), 0.99999994f);
}

} // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

// A Detour filter passes a polygon that has at least one included flag and no excluded one. The
// two filters differ only in the flag they include.
NavMesh::NavMesh()
    : filter_(std::make_unique<dtQueryFilter>()),
      mainRegionFilter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kNavWalkableFlag);
    filter_->setExcludeFlags(0);
    mainRegionFilter_->setIncludeFlags(kNavMainRegionFlag);
    mainRegionFilter_->setExcludeFlags(0);
}

const dtQueryFilter& NavMesh::filterOf(NavRegion region) const {
    return region == NavRegion::Main ? *mainRegionFilter_ : *filter_;
}

NavMesh::~NavMesh() = default;

// The mesh is initialised before the query, which keeps a pointer to it. After false the object is
// unusable, and both callers discard it.
bool NavMesh::init(const dtNavMeshParams& params) {
    mesh_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    return mesh_ && query_ && dtStatusSucceed(mesh_->init(&params)) &&
           dtStatusSucceed(query_->init(mesh_.get(), kQueryNodes));
}

// Returns why the tile is refused, or an empty text. The mesh needs its own writable copy, since
// Detour points into the data and writes links there.
std::string NavMesh::addTile(std::span<const std::uint8_t> data) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    if (!copy)
        return "no memory for it";
    std::memcpy(copy, data.data(), data.size());
    // Checked before Detour sees it, as addTile reads counts and offsets from the data itself.
    std::string problem = navTileProblem({copy, data.size()}, *mesh_->getParams());
    if (problem.empty() && dtStatusFailed(mesh_->addTile(copy, static_cast<int>(data.size()),
                                                         DT_TILE_FREE_DATA, 0, nullptr)))
        problem = "its place in the grid is taken";
    // DT_TILE_FREE_DATA hands the copy to the mesh only when addTile succeeds; until then it must
    // be freed here.
    if (!problem.empty())
        dtFree(copy);
    return problem;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavBuildInput& triangles,
                                        const NavBuildSettings& settings) {
    // Comes before any Recast work, because some values past their limits crash it.
    if (const std::string problem = settingsProblem(settings); !problem.empty()) {
        logWarning("Navigation mesh: not built, " + problem);
        return nullptr;
    }
    const NavTileGrid grid = planTiles(triangles, settings);
    if (grid.tileCount() == 0)
        return nullptr;
    const auto tiles = buildTiles(triangles, settings, grid);
    if (tiles.empty())
        return nullptr;

    // A polygon reference splits its bits between tile and polygon, so the tile slots are a power
    // of two: 5 tiles need 8 slots, bit_width(8) - 1 = 3 bits, and the polygons get the remaining
    // kNavTileAndPolyBits - 3. A single tile takes 0 bits.
    const unsigned tileSlots = std::bit_ceil(static_cast<unsigned>(grid.tileCount()));
    const int tileBits = static_cast<int>(std::bit_width(tileSlots)) - 1;
    // Too many tiles would leave too few bits to number the polygons within one.
    if (tileBits > kNavTileAndPolyBits - kNavMinPolyBits)
        return nullptr;
    dtNavMeshParams params{};
    params.orig[0] = grid.boundsMin.x;
    params.orig[1] = grid.boundsMin.y;
    params.orig[2] = grid.boundsMin.z;
    params.tileWidth = grid.tileWidth;
    // Detour's tile height is the z size, so tiles are square.
    params.tileHeight = grid.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kNavTileAndPolyBits - tileBits);

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->init(params))
        return nullptr;
    for (const auto& tile : tiles)
        if (const std::string problem = mesh->addTile(tile); !problem.empty()) {
            logWarning("Navigation mesh: a built tile is refused, " + problem);
            return nullptr;
        }
    // Only now are the links across tile borders complete; marked earlier, ground spanning several
    // tiles would fall into separate parts.
    markMainRegion(*mesh->mesh_);
    return mesh;
}

// Layout: magic, version and checksum, then the body: grid parameters, tile count, and each tile
// as its size and bytes. The checksum covers the body alone, so the body is assembled first.
std::vector<std::uint8_t> NavMesh::serialize() const {
    std::vector<std::uint8_t> body;
    const dtNavMesh& m = *mesh_;
    put(body, *m.getParams());
    put(body, static_cast<std::uint32_t>(tileCount()));
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (!tile || !tile->header || tile->dataSize <= 0)
            continue;
        put(body, static_cast<std::uint32_t>(tile->dataSize));
        body.insert(body.end(), tile->data, tile->data + tile->dataSize);
    }
    NavHash check;
    check.add(body);
    std::vector<std::uint8_t> out;
    put(out, kMagic);
    put(out, kFormatVersion);
    put(out, check.value());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::unique_ptr<NavMesh> NavMesh::deserialize(std::span<const std::uint8_t> bytes,
                                              std::string* problemOut) {
    std::string unused;
    std::string& problem = problemOut ? *problemOut : unused;
    problem.clear();
    Reader header(bytes);
    std::uint32_t magic = 0, version = 0;
    std::uint64_t checksum = 0;
    // Bytes too short for the header get the same answer as a wrong magic.
    if (!header.get(magic) || !header.get(version) || !header.get(checksum) || magic != kMagic) {
        problem = "not a navigation mesh";
        return nullptr;
    }
    // Tested before the checksum, so that a file in another format is reported as that and not as
    // damaged.
    if (version != kFormatVersion) {
        problem = "written in format " + std::to_string(version) + ", not " +
                  std::to_string(kFormatVersion);
        return nullptr;
    }
    // Starts at byte 4 + 4 + 8 = 16, which the three reads above have shown to exist.
    const auto body = bytes.subspan(sizeof magic + sizeof version + sizeof checksum);
    NavHash check;
    check.add(body);
    if (check.value() != checksum) {
        problem = "its checksum does not match";
        return nullptr;
    }

    Reader in(body);
    dtNavMeshParams params{};
    std::uint32_t count = 0;
    if (!in.get(params) || !in.get(count)) {
        problem = "cut short";
        return nullptr;
    }
    // Checked before init, which allocates by these numbers.
    if (problem = navMeshParamsProblem(params, count); !problem.empty())
        return nullptr;
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->init(params)) {
        problem = "Detour refuses its parameters";
        return nullptr;
    }
    for (std::uint32_t t = 0; t < count; ++t) {
        std::uint32_t size = 0;
        std::span<const std::uint8_t> data;
        if (!in.get(size) || !in.take(size, data))
            problem = "cut short";
        else
            problem = mesh->addTile(data);
        // The place is added to the reason: a failure at t = 2 of 8 reads "tile 3 of 8: cut
        // short".
        if (!problem.empty()) {
            problem =
                "tile " + std::to_string(t + 1) + " of " + std::to_string(count) + ": " + problem;
            return nullptr;
        }
    }
    if (!in.atEnd()) {
        problem = "more bytes after its last tile";
        return nullptr;
    }
    markMainRegion(*mesh->mesh_);
    return mesh;
}

int NavMesh::tileCount() const {
    int count = 0;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m.getTile(i); tile && tile->header)
            ++count;
    return count;
}

int NavMesh::polygonCount() const {
    int count = 0;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m.getTile(i); tile && tile->header)
            count += tile->header->polyCount;
    return count;
}

NavMeshTriangulation NavMesh::triangulation(NavRegion region) const {
    NavMeshTriangulation out;
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (!tile || !tile->header)
            continue;
        // Polygons number vertices within their tile. If earlier tiles gave 10 vertices, base is
        // 10 and this tile's vertex 3 becomes index 13.
        const int base = static_cast<int>(out.vertices.size());
        for (int v = 0; v < tile->header->vertCount; ++v)
            out.vertices.push_back(toVec3(&tile->verts[v * 3]));
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Leaves out off-mesh connections, which have no surface.
            if (poly.getType() != DT_POLYTYPE_GROUND ||
                (region == NavRegion::Main && !(poly.flags & kNavMainRegionFlag)))
                continue;
            // A fan from the first vertex, which suits Detour's convex polygons: 5 vertices give 3
            // triangles.
            for (int k = 2; k < poly.vertCount; ++k) {
                int a = base + poly.verts[0], b = base + poly.verts[k - 1],
                    c = base + poly.verts[k];
                const Vec3 va = out.vertices[static_cast<size_t>(a)];
                const Vec3 up = glm::cross(out.vertices[static_cast<size_t>(b)] - va,
                                           out.vertices[static_cast<size_t>(c)] - va);
                // Makes each triangle face up. For a (0,0,0), b (1,0,0), c (0,0,1) the cross
                // product is (0,-1,0), so b and c are swapped.
                if (up.y < 0)
                    std::swap(b, c);
                out.indices.insert(out.indices.end(), {a, b, c});
            }
        }
    }
    return out;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, Vec3 searchHalfExtents,
                                          NavRegion region) const {
    if (const auto found = locate(point, searchHalfExtents, region))
        return found->point;
    return std::nullopt;
}

std::optional<NavLocation> NavMesh::locate(Vec3 point, Vec3 searchHalfExtents,
                                           NavRegion region) const {
    // NavLocation carries the reference in 32 bits; a Detour built with 64-bit references must
    // fail here, not lose bits.
    static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t));
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour also reports success when the box holds no matching polygon. The reference then stays
    // 0 and nearest must not be read.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &searchHalfExtents.x, &filterOf(region),
                                               &ref, nearest)) ||
        ref == 0)
        return std::nullopt;
    return NavLocation{toVec3(nearest), ref};
}

// Draws from all walkable ground, islands included, not just the main region.
std::optional<Vec3> NavMesh::randomPoint(Random& random) const {
    dtPolyRef ref = 0;
    float point[3];
    // Set just for this call and cleared before any return, so no pointer to the caller's
    // generator outlives it. Being thread_local, it keeps draws on different threads apart.
    drawingFrom = &random;
    const dtStatus status = query_->findRandomPoint(filter_.get(), drawFraction, &ref, point);
    drawingFrom = nullptr;
    if (dtStatusFailed(status) || ref == 0)
        return std::nullopt;
    return toVec3(point);
}

} // namespace nf
