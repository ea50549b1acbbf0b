#include "nav_fixture.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh.h"

#include <functional>
#include <gtest/gtest.h>

namespace nf::testing {
namespace {

constexpr float kHalf = 10;
// A thin, tall wall across the middle, too narrow on top for an agent to stand on.
constexpr Vec3 kWallMin{-6, 0, -0.2f}, kWallMax{6, 3, 0.2f};

std::unique_ptr<NavMesh> buildLevel(int tileSize = 128) {
    NavBuildSettings settings;
    settings.tileSize = tileSize;
    return NavMesh::build(LevelTriangles(kHalf).box(kWallMin, kWallMax).input, settings);
}

// [Units: m^2] seen from above, of the triangles whose centres `where` takes.
float areaOf(
    const NavMeshTriangulation& t,
    const std::function<bool(Vec3)>& where = [](Vec3) { return true; }) {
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
        const Vec3 a = tri.vertices.at(static_cast<size_t>(tri.indices[i]));
        const Vec3 b = tri.vertices.at(static_cast<size_t>(tri.indices[i + 1]));
        const Vec3 c = tri.vertices.at(static_cast<size_t>(tri.indices[i + 2]));
        const Vec3 up = glm::cross(b - a, c - a);
        EXPECT_GE(up.y, 0) << "triangle " << i / 3 << " faces down";
        area += up.y / 2;
        for (const Vec3 v : {a, b, c}) {
            EXPECT_NEAR(v.y, 0, settings.cellHeight * 2) << "on the ground";
            EXPECT_LE(std::abs(v.x), kHalf - r + settings.cellSize);
            EXPECT_LE(std::abs(v.z), kHalf - r + settings.cellSize);
        }
        const Vec3 centre = (a + b + c) / 3.0f;
        const bool inWall = centre.x > kWallMin.x - r + settings.cellSize &&
                            centre.x < kWallMax.x + r - settings.cellSize &&
                            std::abs(centre.z) < kWallMax.z + r - settings.cellSize;
        EXPECT_FALSE(inWall) << "triangle " << i / 3 << " centred at " << centre.x << ", "
                             << centre.z;
    }
    // The 20 x 20 square less its rim (the radius in whole cells, and the cell at the ledge)
    // and the wall's footprint grown by the radius in whole cells.
    const float eroded = std::ceil(r / settings.cellSize) * settings.cellSize;
    const float side = 2 * (kHalf - eroded - settings.cellSize);
    const float expected = side * side - (12 + 2 * eroded) * (0.4f + 2 * eroded);
    EXPECT_NEAR(area, expected, expected * 0.03f);
}

TEST(NavMeshTest, NearestPointSnapsToTheGroundOrFindsNothing) {
    const auto mesh = buildLevel();
    ASSERT_NE(mesh, nullptr);
    const auto inWall = mesh->nearestPoint({0, 1, 0}, {2, 4, 2});
    ASSERT_TRUE(inWall.has_value());
    EXPECT_NEAR(inWall->y, 0, 0.3f);
    EXPECT_GE(std::abs(inWall->z), 0.2f + 0.4f) << "beside the wall, not in it";
    EXPECT_FALSE(mesh->nearestPoint({50, 0, 50}, {2, 4, 2}).has_value());
}

TEST(NavMeshTest, RandomPointsLieOnTheMesh) {
    const auto mesh = buildLevel();
    ASSERT_NE(mesh, nullptr);
    Random random(7);
    for (int i = 0; i < 50; ++i) {
        const auto p = mesh->randomPoint(random);
        ASSERT_TRUE(p.has_value());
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
    wall.input = {};
    EXPECT_EQ(NavMesh::build(wall.box(kWallMin, kWallMax).input, {}), nullptr);
}

TEST(NavMeshTest, TiledBuildMeetsAtTheSeams) {
    const auto solo = buildLevel();
    const auto tiled = buildLevel(24);
    ASSERT_NE(tiled, nullptr);
    EXPECT_GT(tiled->tileCount(), 4);
    const float soloArea = areaOf(solo->triangulation());
    EXPECT_NEAR(areaOf(tiled->triangulation()), soloArea, soloArea * 0.02f);
}

// A block on the ground, too tall to climb: its top is walkable, but no walk from the ground
// reaches it; nor does any reach the floor of the closed room that its six faces make. Built as
// one tile and as tiles, the block across the seams between them.
TEST(NavMeshTest, TheMainRegionIsTheGroundWithoutTheIslandsItCannotReach) {
    constexpr Vec3 kBlockMin{-8, 0, -8}, kBlockMax{-2, 4, -2};
    constexpr Vec3 kOverBlock{-5, 4, -5};
    const auto inBlock = [&](Vec3 p) {
        return p.x > kBlockMin.x && p.x < kBlockMax.x && p.z > kBlockMin.z && p.z < kBlockMax.z;
    };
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
        EXPECT_GT(areaOf(all, onTop), 16) << "the block's top, less its rim, is walkable";
        EXPECT_EQ(areaOf(ground, inBlock), 0) << "but neither it nor the room is main region";
        EXPECT_NEAR(areaOf(ground), areaOf(all, around), 0.01f) << "which is all the ground";
        EXPECT_GT(areaOf(ground), 200);

        EXPECT_NEAR(mesh->nearestPoint(kOverBlock, {10, 20, 10}).value_or(Vec3(0)).y, 4, 0.3f);
        const auto below = mesh->nearestPoint(kOverBlock, {10, 20, 10}, NavRegion::Main);
        ASSERT_TRUE(below.has_value());
        EXPECT_NEAR(below->y, 0, 0.3f);
        EXPECT_FALSE(inBlock(*below)) << "beside the block";

        const auto back = NavMesh::deserialize(mesh->serialize());
        ASSERT_NE(back, nullptr);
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
    EXPECT_EQ(back->triangulation().vertices, mesh->triangulation().vertices);
    EXPECT_EQ(back->triangulation().indices, mesh->triangulation().indices);

    std::vector<std::uint8_t> flipped = bytes;
    flipped[flipped.size() / 2] ^= 0x40;
    EXPECT_EQ(NavMesh::deserialize(flipped), nullptr);
    EXPECT_EQ(NavMesh::deserialize(std::span(bytes).first(bytes.size() - 1)), nullptr);
    EXPECT_EQ(NavMesh::deserialize(std::span(bytes).first(10)), nullptr);
    EXPECT_EQ(NavMesh::deserialize({}), nullptr);
}

} // namespace
} // namespace nf::testing
