/*
 * Builds navigation meshes from a square of ground with a wall or a block on it and checks what
 * comes back: the triangles, the point queries, the main region and the serialised bytes. The
 * early tests measure the mesh as geometry, by its area seen from above and by where its corners
 * lie. The later ones serialise a mesh built in tiles, damage chosen fields through NavMeshFile,
 * have it write a matching checksum, and hand the bytes to deserialize. That order matters,
 * because with a stale checksum the bytes could be refused before the field checks were reached.
 */
#include "nav_fixture.h"
#include "nav_mesh_file.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace nf::testing {
namespace {

// Half the side of the square ground, which spans -10 to 10 in x and z.
constexpr float kHalf = 10;
// A thin, tall wall across the middle, too narrow on top for an agent to stand on.
constexpr Vec3 kWallMin{-6, 0, -0.2f}, kWallMax{6, 3, 0.2f};

// The tests use two tile sizes: 128 puts the whole level in one tile, while 24 splits it into
// nine, which gives seams to check and several tiles to damage.
std::unique_ptr<NavMesh> buildLevel(int tileSize = 128) {
    NavBuildSettings settings;
    settings.tileSize = tileSize;
    return NavMesh::build(LevelTriangles(kHalf).box(kWallMin, kWallMax).input, settings);
}

// [Units: m^2] seen from above, of the triangles whose centres `where` takes.
float areaOf(
    const NavMeshTriangulation& t,
    const std::function<bool(Vec3)>& where = [](Vec3) { return true; }) {
    // The y part of the cross product is twice the triangle's area projected onto the ground, so
    // slopes count by their footprint. The corners (0,0,0), (0,0,1), (1,0,0) give y = 1 and so an
    // area of 0.5. The sign is kept: a triangle wound the other way is subtracted.
    float area = 0;
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        const Vec3 a = t.vertices[static_cast<size_t>(t.indices[i])];
        const Vec3 b = t.vertices[static_cast<size_t>(t.indices[i + 1])];
        const Vec3 c = t.vertices[static_cast<size_t>(t.indices[i + 2])];
        if (where((a + b + c) / 3.0f))
            area += glm::cross(b - a, c - a).y / 2;
    }
    return area;
}

TEST(NavMeshTest, TriangulationCoversTheGroundAndKeepsClearOfTheWall) {
    const NavBuildSettings settings;
    const auto mesh = buildLevel();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->tileCount(), 1);
    const NavMeshTriangulation tri = mesh->triangulation();
    ASSERT_GE(tri.indices.size(), 6u);
    ASSERT_EQ(tri.indices.size() % 3, 0u);
    const float r = settings.agentRadius;
    float area = 0;
    for (size_t i = 0; i < tri.indices.size(); i += 3) {
        // at() throws on an index out of range, so a bad index fails the test instead of reading
        // past the vertices.
        const Vec3 a = tri.vertices.at(static_cast<size_t>(tri.indices[i]));
        const Vec3 b = tri.vertices.at(static_cast<size_t>(tri.indices[i + 1]));
        const Vec3 c = tri.vertices.at(static_cast<size_t>(tri.indices[i + 2]));
        const Vec3 up = glm::cross(b - a, c - a);
        EXPECT_GE(up.y, 0) << "triangle " << i / 3 << " faces down";
        area += up.y / 2;
        for (const Vec3 v : {a, b, c}) {
            EXPECT_NEAR(v.y, 0, settings.cellHeight * 2) << "on the ground";
            // The mesh should stop an agent's radius short of the ledge. One cell is allowed on
            // top, since the outline follows the cell grid.
            EXPECT_LE(std::abs(v.x), kHalf - r + settings.cellSize);
            EXPECT_LE(std::abs(v.z), kHalf - r + settings.cellSize);
        }
        const Vec3 centre = (a + b + c) / 3.0f;
        // Corners beside the wall do not rule out a triangle that spans it, so the centre is
        // tested too. The forbidden box is the wall grown by the radius, less one cell of
        // tolerance on each side.
        const bool inWall = centre.x > kWallMin.x - r + settings.cellSize &&
                            centre.x < kWallMax.x + r - settings.cellSize &&
                            std::abs(centre.z) < kWallMax.z + r - settings.cellSize;
        EXPECT_FALSE(inWall) << "triangle " << i / 3 << " centred at " << centre.x << ", "
                             << centre.z;
    }
    // The 20 x 20 square less its rim (the radius in whole cells, and the cell at the ledge)
    // and the wall's footprint grown by the radius in whole cells.
    const float eroded = std::ceil(r / settings.cellSize) * settings.cellSize;
    // The wall measures 12 by 0.4 and grows by the eroded width on both sides. As an example, a
    // radius of 0.5 with cells of 0.2 erodes three cells, or 0.6: the side is 2 * (10 - 0.6 - 0.2)
    // = 18.4, and the expected area is 338.56 - 13.2 * 1.6 = 317.44.
    const float side = 2 * (kHalf - eroded - settings.cellSize);
    const float expected = side * side - (12 + 2 * eroded) * (0.4f + 2 * eroded);
    // The 3 % leaves room for outlines simplified from the cells, while a wall left uncut or
    // ground left out in bulk shows in the sum.
    EXPECT_NEAR(area, expected, expected * 0.03f);
}

TEST(NavMeshTest, NearestPointSnapsToTheGroundOrFindsNothing) {
    const auto mesh = buildLevel();
    ASSERT_NE(mesh, nullptr);
    // The query starts inside the wall, halfway along it. The nearest ground is therefore across
    // its thin side in z, not around an end 6 m away in x.
    const auto inWall = mesh->nearestPoint({0, 1, 0}, {2, 4, 2});
    ASSERT_TRUE(inWall.has_value());
    EXPECT_NEAR(inWall->y, 0, 0.3f);
    EXPECT_GE(std::abs(inWall->z), 0.2f + 0.4f) << "beside the wall, not in it";
    // The ground ends at 10, about 40 m short of this point on both axes, so the search box meets
    // no polygon and the result is empty.
    EXPECT_FALSE(mesh->nearestPoint({50, 0, 50}, {2, 4, 2}).has_value());
}

TEST(NavMeshTest, RandomPointsLieOnTheMesh) {
    const auto mesh = buildLevel();
    ASSERT_NE(mesh, nullptr);
    // A fixed seed makes the 50 points the same on each run, so a failure can be repeated.
    Random random(7);
    for (int i = 0; i < 50; ++i) {
        const auto p = mesh->randomPoint(random);
        ASSERT_TRUE(p.has_value());
        // The search box is kept small on purpose: a point well off the mesh finds nothing, and
        // one slightly off snaps back by more than the 0.01 allowed below.
        const auto back = mesh->nearestPoint(*p, {0.1f, 0.5f, 0.1f});
        ASSERT_TRUE(back.has_value());
        EXPECT_LT(glm::distance(*back, *p), 0.01f);
    }
}

TEST(NavMeshTest, NothingWalkableGivesNoMesh) {
    EXPECT_EQ(NavMesh::build({}, {}), nullptr);
    // A wall standing on nothing: no face of it is flat enough to walk on, and its top is too
    // narrow.
    LevelTriangles wall(kHalf);
    // Drops the ground that the constructor put in, so that the box added next is the whole input.
    wall.input = {};
    EXPECT_EQ(NavMesh::build(wall.box(kWallMin, kWallMax).input, {}), nullptr);
}

TEST(NavMeshTest, TiledBuildMeetsAtTheSeams) {
    const auto solo = buildLevel();
    const auto tiled = buildLevel(24);
    ASSERT_NE(tiled, nullptr);
    // More than four tiles makes sure that there are seams for the area comparison to test.
    EXPECT_GT(tiled->tileCount(), 4);
    const float soloArea = areaOf(solo->triangulation());
    // A gap along the seams would lose area and an overlap would be counted twice, so the tiled
    // area has to stay within 2 % of the single tile's.
    EXPECT_NEAR(areaOf(tiled->triangulation()), soloArea, soloArea * 0.02f);
}

// A block on the ground, too tall to climb: its top is walkable, but no walk from the ground
// reaches it; nor does any reach the floor of the closed room that its six faces make. Built as
// one tile and as tiles, the block across the seams between them.
TEST(NavMeshTest, TheMainRegionIsTheGroundWithoutTheIslandsItCannotReach) {
    constexpr Vec3 kBlockMin{-8, 0, -8}, kBlockMax{-2, 4, -2};
    constexpr Vec3 kOverBlock{-5, 4, -5};
    // Height is left out, so this takes both the block's top and the floor of the closed room
    // beneath it.
    const auto inBlock = [&](Vec3 p) {
        return p.x > kBlockMin.x && p.x < kBlockMax.x && p.z > kBlockMin.z && p.z < kBlockMax.z;
    };
    // Tells the top from the room's floor by height: centres above 3.5 belong to the top at 4,
    // those near 0 do not.
    const auto onTop = [&](Vec3 p) { return inBlock(p) && p.y > kBlockMax.y - 0.5f; };
    const auto around = [&](Vec3 p) { return !inBlock(p); };
    for (const int tileSize : {128, 24}) {
        SCOPED_TRACE("tile size " + std::to_string(tileSize));
        NavBuildSettings settings;
        settings.tileSize = tileSize;
        const auto mesh =
            NavMesh::build(LevelTriangles(kHalf).box(kBlockMin, kBlockMax).input, settings);
        ASSERT_NE(mesh, nullptr);
        const NavMeshTriangulation all = mesh->triangulation();
        const NavMeshTriangulation ground = mesh->triangulation(NavRegion::Main);
        // The block is 6 by 6 m, 36 m² before erosion. More than 16 m² must be left, as much as a
        // 4 by 4 m square.
        EXPECT_GT(areaOf(all, onTop), 16) << "the block's top, less its rim, is walkable";
        // Exact equality with 0 works because areaOf adds nothing at all when no centre is taken.
        EXPECT_EQ(areaOf(ground, inBlock), 0) << "but neither it nor the room is main region";
        EXPECT_NEAR(areaOf(ground), areaOf(all, around), 0.01f) << "which is all the ground";
        // An absolute lower bound, because the comparison above would also hold if both areas were
        // empty.
        EXPECT_GT(areaOf(ground), 200);

        // If nothing is found the fallback has y = 0, which misses 4 by far more than 0.3, so the
        // check fails without reading an empty optional.
        EXPECT_NEAR(mesh->nearestPoint(kOverBlock, {10, 20, 10}).value_or(Vec3(0)).y, 4, 0.3f);
        // The same point and box as before, now limited to the main region. The block's top
        // directly at the point must be passed over for ground 4 m lower and beyond the block's
        // edge.
        const auto below = mesh->nearestPoint(kOverBlock, {10, 20, 10}, NavRegion::Main);
        ASSERT_TRUE(below.has_value());
        EXPECT_NEAR(below->y, 0, 0.3f);
        EXPECT_FALSE(inBlock(*below)) << "beside the block";

        const auto back = NavMesh::deserialize(mesh->serialize());
        ASSERT_NE(back, nullptr);
        // The main region has to survive the round trip, not just the polygons, and with the same
        // triangles in the same order.
        EXPECT_EQ(back->triangulation(NavRegion::Main).indices, ground.indices);
    }
}

TEST(NavMeshTest, SerialisedMeshReadsBackAndDamageIsRefused) {
    const auto mesh = buildLevel(24);
    ASSERT_NE(mesh, nullptr);
    const std::vector<std::uint8_t> bytes = mesh->serialize();
    const auto back = NavMesh::deserialize(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->tileCount(), mesh->tileCount());
    // Compared exactly, without a tolerance: reading back must reproduce the mesh's coordinates
    // bit for bit and in the same order.
    EXPECT_EQ(back->triangulation().vertices, mesh->triangulation().vertices);
    EXPECT_EQ(back->triangulation().indices, mesh->triangulation().indices);

    std::vector<std::uint8_t> flipped = bytes;
    // Flips a single bit in the middle of the data and leaves the stored checksum as it was.
    flipped[flipped.size() / 2] ^= 0x40;
    EXPECT_EQ(NavMesh::deserialize(flipped), nullptr);
    // Three ways of being too short: the last byte gone, an end at byte 10, inside the checksum
    // that fills bytes 8 to 15, and no bytes at all.
    EXPECT_EQ(NavMesh::deserialize(std::span(bytes).first(bytes.size() - 1)), nullptr);
    EXPECT_EQ(NavMesh::deserialize(std::span(bytes).first(10)), nullptr);
    EXPECT_EQ(NavMesh::deserialize({}), nullptr);
}

// A file whose checksum was made to match after the damage, as a file damaged on purpose has
// it: every count, index and offset that Detour would trust is checked first, and the file is
// refused with why.
struct DamageCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    // Edits the bytes in place before they are sealed. The helper works out where a tile's parts
    // lie from the header's current counts, so code that changes a count should take its pointers
    // first.
    std::function<void(NavMeshFile&)> damage;
    // A piece of the message expected from deserialize; matching a part leaves out the details
    // that a case does not fix.
    const char* problem;
};

class DamagedMeshTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedMeshTest, IsRefusedWithWhyThoughItsChecksumMatches) {
    const auto mesh = buildLevel(24);
    ASSERT_NE(mesh, nullptr);
    // The tile offsets are recorded here, from the intact bytes, so the damage that follows cannot
    // move where a tile is looked up.
    NavMeshFile file(mesh->serialize());
    ASSERT_GT(file.tiles(), 4);
    GetParam().damage(file);
    std::string problem;
    // Sealing comes after the damage, so the checksum covers the changed bytes and the refusal has
    // to come from a check of the content.
    EXPECT_EQ(NavMesh::deserialize(file.sealed(), &problem), nullptr);
    EXPECT_THAT(problem, ::testing::HasSubstr(GetParam().problem));
}

// NaN compares false with any number, so a test for "below the minimum or above the maximum" lets
// it through. The cases put it in a vertex and in the mesh's origin.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The helper counts tiles from 0 and the messages count from 1, so damage to header(2) is reported
// as tile 3.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMeshTest,
    ::testing::Values(
        DamageCase{"DetailMeshCountOfEveryTile",
                   [](NavMeshFile& f) {
                       // Enlarges the count in each tile, yet the message must name tile 1, the
                       // first one met.
                       for (int t = 0; t < f.tiles(); ++t)
                           f.header(t).detailMeshCount |= 0xff0000;
                   },
                   "tile 1 of 9: its counts do not add up to its size of"},
        DamageCase{"NegativeCount", [](NavMeshFile& f) { f.header(2).bvNodeCount = -4; },
                   "tile 3 of 9: a negative count"},
        DamageCase{"VertexIndex",
                   [](NavMeshFile& f) {
                       // Valid indices end at vertCount - 1, so the count itself is the smallest
                       // index out of range.
                       f.polys(0)[0].verts[1] = static_cast<unsigned short>(f.header(0).vertCount);
                   },
                   "polygon 0 names vertex"},
        DamageCase{"CornerCount", [](NavMeshFile& f) { f.polys(0)[0].vertCount = 7; },
                   "polygon 0 has 7 corners"},
        DamageCase{"NeighbourIndex",
                   [](NavMeshFile& f) {
                       // Detour stores a neighbour in the same tile as its index plus one, with 0
                       // for none. The last valid value is therefore polyCount, and one more is
                       // the first bad one.
                       f.polys(0)[0].neis[0] =
                           static_cast<unsigned short>(f.header(0).polyCount + 1);
                   },
                   "has a bad neighbour"},
        DamageCase{"NeighbourTileCorner",
                   [](NavMeshFile& f) { f.polys(0)[0].neis[0] = DT_EXT_LINK | 1; },
                   "has a bad neighbour"},
        DamageCase{"OffMeshPolygon",
                   [](NavMeshFile& f) { f.polys(0)[0].setType(DT_POLYTYPE_OFFMESH_CONNECTION); },
                   "polygon 0 is not ground"},
        DamageCase{"DetailTrianglesPastTheData",
                   [](NavMeshFile& f) {
                       // A start equal to the count lies just past the last triangle, so a single
                       // triangle already overruns the data.
                       f.details(0)[0].triBase = static_cast<unsigned>(f.header(0).detailTriCount);
                   },
                   "has a detail mesh past the tile's detail data"},
        DamageCase{"NoDetailTriangles", [](NavMeshFile& f) { f.details(0)[0].triCount = 0; },
                   "has a detail mesh without triangles"},
        DamageCase{"DetailVertexIndex", [](NavMeshFile& f) { f.detailTris(0)[0] = 200; },
                   "has a detail triangle naming a vertex it lacks"},
        DamageCase{"NoDetailEdgeOnTheBoundary",
                   [](NavMeshFile& f) {
                       // A detail triangle takes four bytes: three vertex indices, then the flags
                       // of its edges. Clearing the fourth byte leaves no edge marked as boundary.
                       for (int i = 0; i < f.header(0).detailTriCount; ++i)
                           f.detailTris(0)[i * 4 + 3] = 0;
                   },
                   "has a detail mesh with no edge on its boundary"},
        DamageCase{"NotConvex",
                   [](NavMeshFile& f) {
                       // A corner of the first polygon pulled in past its neighbours.
                       const dtPoly& poly = f.polys(0)[0];
                       // This needs a first polygon with at least four corners. In a triangle the
                       // third corner is next to the first, and the move would shrink it but leave
                       // it convex.
                       float* corner = &f.verts(0)[poly.verts[0] * 3];
                       const float* across = &f.verts(0)[poly.verts[2] * 3];
                       // Moves the corner nine tenths of the way to the opposite one, in x and z
                       // alone, since height does not affect the shape seen from above. With the
                       // corner at 0 and the other at 10, it lands on 9.
                       for (int k : {0, 2})
                           corner[k] = 0.9f * across[k] + 0.1f * corner[k];
                   },
                   "polygon 0 is not convex, or winds the wrong way"},
        DamageCase{"NeighboursShareNoEdge",
                   [](NavMeshFile& f) {
                       // The first neighbour inside the tile moved to the next edge.
                       for (int t = 0; t < f.tiles(); ++t)
                           for (int p = 0; p < f.header(t).polyCount; ++p) {
                               dtPoly& poly = f.polys(t)[p];
                               for (int j = 0; j < poly.vertCount; ++j) {
                                   unsigned short& next = poly.neis[(j + 1) % poly.vertCount];
                                   // Looks for an edge with a neighbour in the same tile, followed
                                   // by an edge with none. Three corners with neis {0, 5, 0}
                                   // become {0, 0, 5}: still a valid index, but on the wrong edge.
                                   // Requiring an empty next edge means that just one link is
                                   // moved.
                                   if (poly.neis[j] != 0 && !(poly.neis[j] & DT_EXT_LINK) &&
                                       next == 0) {
                                       std::swap(poly.neis[j], next);
                                       // Stops at the first link moved, so the rest of the mesh
                                       // stays intact.
                                       return;
                                   }
                               }
                           }
                   },
                   "share no edge"},
        DamageCase{"TileEdgeOffTheSide",
                   [](NavMeshFile& f) {
                       // An edge into the tile beyond +x said to lead into the one beyond -x.
                       dtPoly& poly = f.polys(0)[0];
                       // Relies on polygon 0 having an edge on the +x side; without one nothing
                       // changes and the file would be read as good.
                       for (int j = 0; j < poly.vertCount; ++j)
                           if (poly.neis[j] == (DT_EXT_LINK | 0))
                               poly.neis[j] = DT_EXT_LINK | 4;
                   },
                   "polygon 0 leads into the next tile from an edge off the tile's side"},
        DamageCase{"VertexNotANumber", [](NavMeshFile& f) { f.verts(1)[4] = kNaN; },
                   "tile 2 of 9: a vertex off the world"},
        DamageCase{"BoundingVolumeLeaf",
                   [](NavMeshFile& f) { f.nodes(0)[0].i = f.header(0).polyCount; },
                   "bounding volume node 0 leads outside the tree"},
        DamageCase{"BoundingVolumeEscape",
                   [](NavMeshFile& f) { f.nodes(0)[0].i = -f.header(0).bvNodeCount - 1; },
                   "bounding volume node 0 leads outside the tree"},
        DamageCase{"TilePlace", [](NavMeshFile& f) { f.header(0).x = 0x7fffffff; },
                   "its place in the grid (2147483647, 0) is not where its bounds lie"},
        DamageCase{"TwoTilesInOnePlace",
                   [](NavMeshFile& f) {
                       // Tile 2 moved whole onto tile 1.
                       dtMeshHeader& moved = f.header(1);
                       const dtMeshHeader& kept = f.header(0);
                       // Taken before the bounds are shifted, as those shifts change moved.bmin.
                       const Vec3 by(kept.bmin[0] - moved.bmin[0], 0, kept.bmin[2] - moved.bmin[2]);
                       const auto shift = [&](float* v, int count) {
                           for (int i = 0; i < count; ++i) {
                               v[i * 3] += by.x;
                               v[i * 3 + 2] += by.z;
                           }
                       };
                       // Vertices, detail vertices, bounds and grid place all move together. If
                       // one stayed behind, the tile could be refused for not matching its own
                       // bounds before the clash of places was noticed.
                       shift(f.verts(1), moved.vertCount);
                       shift(f.detailVerts(1), moved.detailVertCount);
                       shift(moved.bmin, 1);
                       shift(moved.bmax, 1);
                       moved.x = kept.x;
                       // The grid's y runs along the world's z, which is why z was shifted above.
                       moved.y = kept.y;
                   },
                   "tile 2 of 9: its place in the grid is taken"},
        DamageCase{"TileCount", [](NavMeshFile& f) { f.tileCount() = 0; }, "0 tiles in room for"},
        DamageCase{"RoomForTiles", [](NavMeshFile& f) { f.params().maxTiles = 1 << 20; },
                   "room for 1048576 tiles"},
        DamageCase{"Origin", [](NavMeshFile& f) { f.params().orig[1] = kNaN; }, "a bad origin"},
        DamageCase{"TileSize", [](NavMeshFile& f) { f.params().tileWidth = 0; },
                   "a bad tile size"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every word of the mesh parameters, the tile count and a tile's header set to values a hostile
// file would hold, the checksum made to match: refused, or a mesh whose queries answer.
TEST(NavMeshTest, HostileHeaderWordsAreRefusedOrGiveAMeshThatAnswers) {
    const auto mesh = buildLevel(24);
    ASSERT_NE(mesh, nullptr);
    const std::vector<std::uint8_t> bytes = mesh->serialize();
    // The second tile's header is used, so a good tile comes before the damaged one.
    const std::size_t tileHeader = NavMeshFile(bytes).tileAt(1);
    std::vector<std::size_t> words;
    // Steps by four bytes because the fields are 32 bits wide. Seven words of parameters, the tile
    // count and 25 words of header make 33 places, and with seven values each, 231 files.
    for (std::size_t at = NavMeshFile::kParamsAt; at < NavMeshFile::kTilesAt; at += 4)
        words.push_back(at);
    for (std::size_t at = tileHeader; at < tileHeader + sizeof(dtMeshHeader); at += 4)
        words.push_back(at);
    Random random(3);
    // The same bits serve as integers and as floats: 0xffffffff is -1 as an int, 0x80000000 is the
    // lowest int or minus zero, and 0x7fc00000 is a quiet NaN.
    for (const std::size_t at : words)
        for (const std::uint32_t value :
             {0u, 1u, 0xffffffffu, 0x7fffffffu, 0x80000000u, 0x00ff0000u, 0x7fc00000u}) {
            // Starts again from the intact bytes, so one word at a time is wrong.
            NavMeshFile file(bytes);
            std::memcpy(&file.bytes()[at], &value, sizeof value);
            const auto back = NavMesh::deserialize(file.sealed());
            if (!back)
                continue;
            const NavMeshTriangulation t = back->triangulation(NavRegion::Main);
            // A negative index becomes a huge number in the cast and fails the comparison as well.
            for (const int i : t.indices)
                ASSERT_LT(static_cast<std::size_t>(i), t.vertices.size());
            // The answers are not checked, since the damage may rightly change them. The queries
            // have to return without a crash or a hang.
            back->nearestPoint({3, 0, 3}, {10, 20, 10});
            back->randomPoint(random);
        }
}

} // namespace
} // namespace nf::testing
