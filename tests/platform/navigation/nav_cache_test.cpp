/*
 * Checks when a navigation mesh is built and when it is read from disk instead, from the cache in
 * the data directory or from a baked directory. Tests build a yard, reset or reload the scene,
 * sometimes with a moved crate or a damaged file, and count the log lines that report a build. A
 * LogCapture counts only from where it is made, so its place in a test matters.
 */
#include "nav_fixture.h"
#include "nav_mesh_file.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

class NavCacheTest : public NavigationTest {
protected:
    // The yard on a grid of tiles, so that its mesh counts as large, with a crate at `crateX`.
    NavigationWorld& yard(float crateX) {
        // Only lays out geometry and settings; the build happens when the caller asks for the
        // triangulation. After a scene reset it must be called again to restore both.
        ground(15);
        solid("Crate", {crateX - 1, 0, -1}, {crateX + 1, 1.5f, 1});
        NavigationWorld& world = nav();
        world.cacheLargeMeshes = true;
        world.buildSettings.tileSize = 24;
        return world;
    }
    // Counts actual builds: a mesh read back from disk adds no such line, so an unchanged count
    // means that no build took place.
    static int builtLines(const LogCapture& log) {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                return line.starts_with("Navigation mesh: ") && line.find(" built, ") != line.npos;
            }));
    }

    test::ScopedDataDir dataDir;
};

TEST_F(NavCacheTest, LargeMeshIsBuiltOnceAndReadBackWhileTheGeometryStaysTheSame) {
    LogCapture log;
    // Held by value, so it can still be compared after the scene is reset.
    const NavMeshTriangulation first = yard(3).triangulation();
    ASSERT_FALSE(first.indices.empty());
    EXPECT_EQ(builtLines(log), 1);
    const auto files = test::entries(dataDir.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].starts_with("navmesh-Untitled-")) << files[0];

    engine.resetScene();
    const NavMeshTriangulation again = yard(3).triangulation();
    EXPECT_EQ(builtLines(log), 1) << "read from the cache";
    EXPECT_EQ(again.vertices, first.vertices);
    EXPECT_EQ(again.indices, first.indices);

    engine.resetScene();
    yard(-3).triangulation();
    EXPECT_EQ(builtLines(log), 2) << "moved geometry is built afresh";
    const auto now = test::entries(dataDir.path());
    ASSERT_EQ(now.size(), 1u) << "the older file goes";
    EXPECT_NE(now[0], files[0]);
}

TEST_F(NavCacheTest, DamagedCacheIsBuiltAgain) {
    yard(3).triangulation();
    const auto file = dataDir / test::entries(dataDir.path()).at(0);
    std::string bytes = test::readFile(file);
    // Flips one bit in the middle and keeps the length, so size alone cannot reveal the damage.
    bytes[bytes.size() / 2] ^= 0x10;
    test::writeFile(file, bytes);

    // Made after the first build, so the single line counted below is the rebuild.
    LogCapture log;
    engine.resetScene();
    EXPECT_FALSE(yard(3).triangulation().indices.empty());
    EXPECT_EQ(builtLines(log), 1);
}

TEST_F(NavCacheTest, SmallMeshIsNotCached) {
    ground(10);
    // The fixture switches caching off; it is switched on here so that the empty directory is due
    // to the mesh's size.
    nav().cacheLargeMeshes = true;
    EXPECT_FALSE(nav().triangulation().indices.empty());
    EXPECT_TRUE(test::entries(dataDir.path()).empty());
}

// What became of a baked file: nothing, a flipped byte, or counts that overrun its tiles with
// the checksum made to match again.
enum class Damage { None, FlippedByte, CountsWithMatchingChecksum };

// A yard baked by one load, then loaded again with the baked directory in use: after the crate
// moved (stale), after the file was damaged, or as it was.
struct BakedCase {
    const char* name;
    float crateXAtLoad;
    Damage damage;
    const char* warning; // what the load says; null when it reads the baked mesh quietly
};

class BakedMeshTest : public NavCacheTest, public ::testing::WithParamInterface<BakedCase> {};

TEST_P(BakedMeshTest, LoadReadsAMatchingBakeAndBuildsWhenItIsStaleOrDamaged) {
    float crateX = 3;
    // Takes crateX by reference, so changing the variable before the second load moves the crate
    // in that load.
    engine.setSceneSource([&](int, Scene&) {
        ground(15);
        solid("Crate", {crateX - 1, 0, -1}, {crateX + 1, 1.5f, 1});
    });
    nav().cacheLargeMeshes = false;
    engine.loadSceneNow(0);
    ASSERT_NE(nav().mesh(), nullptr) << "a level with static colliders gets its mesh at load";
    const NavMeshTriangulation baked = nav().triangulation();
    const auto bakedDir = dataDir / "baked";
    ASSERT_EQ(nav().bakeInto(bakedDir), NavigationWorld::Baked::Written);
    const auto files = test::entries(bakedDir);
    ASSERT_EQ(files.size(), 1u);
    std::string bytes = test::readFile(bakedDir / files[0]);
    if (GetParam().damage == Damage::FlippedByte)
        bytes[bytes.size() / 2] ^= 0x10;
    if (GetParam().damage == Damage::CountsWithMatchingChecksum) {
        NavMeshFile file({bytes.begin(), bytes.end()});
        // Sets bits 16 to 23, which makes each count at least 16,711,680. Sealing then renews the
        // checksum, so the load gets past that check and has to catch the counts themselves.
        for (int t = 0; t < file.tiles(); ++t)
            file.header(t).detailMeshCount |= 0xff0000;
        const auto sealed = file.sealed();
        bytes.assign(sealed.begin(), sealed.end());
    }
    test::writeFile(bakedDir / files[0], bytes);

    // Set only after the bake, so the first load could not have read from this directory.
    setBakedNavMeshDirectory(bakedDir);
    crateX = GetParam().crateXAtLoad;
    LogCapture log;
    engine.loadSceneNow(0);
    ASSERT_NE(nav().mesh(), nullptr);
    // The null check comes first because searching a line for a null pointer is undefined.
    const bool warned =
        GetParam().warning &&
        std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find(GetParam().warning) != std::string::npos;
        });
    EXPECT_EQ(builtLines(log), GetParam().warning ? 1 : 0);
    EXPECT_EQ(warned, GetParam().warning != nullptr) << ::testing::PrintToString(log.lines());
    if (!GetParam().warning) {
        EXPECT_EQ(nav().triangulation().vertices, baked.vertices);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bakes, BakedMeshTest,
    ::testing::Values(
        BakedCase{"Matching", 3, Damage::None, nullptr},
        BakedCase{"Stale", -3, Damage::None, "matches its geometry and settings"},
        BakedCase{"Damaged", 3, Damage::FlippedByte,
                  "does not read back intact (its checksum does not match): building it at load"},
        BakedCase{"BadCounts", 3, Damage::CountsWithMatchingChecksum,
                  "does not read back intact (tile 1 of 1: its counts do not add up to its size"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nf::testing
