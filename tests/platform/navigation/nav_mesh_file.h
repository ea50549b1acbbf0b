#pragma once
// The bytes of a serialised navigation mesh opened up for damage: the mesh parameters, the tile
// count and each tile's Detour data, and the checksum made to match again afterwards, as a file
// damaged on purpose would have it.
#include "platform/navigation/nav_hash.h"

#include <DetourNavMesh.h>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace nf::testing {

class NavMeshFile {
public:
    explicit NavMeshFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
        std::size_t at = kTilesAt;
        for (std::uint32_t t = 0; t < tileCount(); ++t) {
            std::uint32_t size = 0;
            std::memcpy(&size, &bytes_[at], sizeof size);
            tiles_.push_back(at + sizeof size);
            at += sizeof size + size;
        }
    }

    dtNavMeshParams& params() { return at<dtNavMeshParams>(kParamsAt); }
    std::uint32_t& tileCount() { return at<std::uint32_t>(kParamsAt + sizeof(dtNavMeshParams)); }
    int tiles() const { return static_cast<int>(tiles_.size()); }

    // The parts of tile `t` (from 0), as Detour lays them out.
    dtMeshHeader& header(int t) { return at<dtMeshHeader>(tiles_[static_cast<std::size_t>(t)]); }
    float* verts(int t) { return part<float>(t, 0); }
    dtPoly* polys(int t) { return part<dtPoly>(t, 1); }
    dtPolyDetail* details(int t) { return part<dtPolyDetail>(t, 3); }
    float* detailVerts(int t) { return part<float>(t, 4); }
    unsigned char* detailTris(int t) { return part<unsigned char>(t, 5); }
    dtBVNode* nodes(int t) { return part<dtBVNode>(t, 6); }

    // The bytes with the checksum over them.
    std::span<const std::uint8_t> sealed() {
        NavHash check;
        check.add(std::span(bytes_).subspan(kBodyAt));
        const std::uint64_t value = check.value();
        std::memcpy(&bytes_[kChecksumAt], &value, sizeof value);
        return bytes_;
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

    // Where the parameters, the tile count and the first tile header lie in the bytes.
    static constexpr std::size_t kChecksumAt = 8;
    static constexpr std::size_t kBodyAt = 16;
    static constexpr std::size_t kParamsAt = kBodyAt;
    static constexpr std::size_t kTilesAt = kParamsAt + sizeof(dtNavMeshParams) + 4;
    std::size_t tileAt(int t) const { return tiles_[static_cast<std::size_t>(t)]; }

private:
    template <class T> T& at(std::size_t offset) { return *reinterpret_cast<T*>(&bytes_[offset]); }
    static std::size_t padded(std::size_t bytes) { return (bytes + 3) & ~std::size_t{3}; }
    // Part `index` of a tile after its header: vertices, polygons, links, detail meshes, detail
    // vertices, detail triangles, bounding volume nodes.
    template <class T> T* part(int t, int index) {
        const dtMeshHeader& h = header(t);
        const std::size_t sizes[] = {
            padded(sizeof(float) * 3 * static_cast<std::size_t>(h.vertCount)),
            padded(sizeof(dtPoly) * static_cast<std::size_t>(h.polyCount)),
            padded(sizeof(dtLink) * static_cast<std::size_t>(h.maxLinkCount)),
            padded(sizeof(dtPolyDetail) * static_cast<std::size_t>(h.detailMeshCount)),
            padded(sizeof(float) * 3 * static_cast<std::size_t>(h.detailVertCount)),
            padded(4 * static_cast<std::size_t>(h.detailTriCount))};
        std::size_t offset = tiles_[static_cast<std::size_t>(t)] + padded(sizeof(dtMeshHeader));
        for (int i = 0; i < index; ++i)
            offset += sizes[i];
        return &at<T>(offset);
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> tiles_;
};

} // namespace nf::testing
