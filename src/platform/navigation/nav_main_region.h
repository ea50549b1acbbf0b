#pragma once
// The main region of a navigation mesh: the connected part with the largest walkable area, a
// level's ground. Parts that no walk from it reaches (roofs, the tops of walls) are islands: an
// agent put there can never leave, and one sent there from the ground stops at their foot.
class dtNavMesh;

namespace nf {

// Polygon flag of the main region, set beside kNavWalkableFlag (nav_tile_builder.h).
inline constexpr unsigned short kNavMainRegionFlag = 2;

// Sets kNavMainRegionFlag on the walkable polygons of the main region and clears it on every
// other polygon. Two polygons are connected when Detour linked them as it added their tiles.
void markMainRegion(dtNavMesh& mesh);

} // namespace nf
