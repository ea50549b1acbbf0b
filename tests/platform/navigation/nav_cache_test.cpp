#include "nav_fixture.h"
#include "platform/core/log.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

class NavCacheTest : public NavigationTest {
protected:
    // The yard on a grid of tiles, so that its mesh counts as large, with a crate at `crateX`.
    NavigationWorld& yard(float crateX) {
        ground(15);
        solid("Crate", {crateX - 1, 0, -1}, {crateX + 1, 1.5f, 1});
        NavigationWorld& world = nav();
        world.cacheLargeMeshes = true;
        world.buildSettings.tileSize = 24;
        return world;
    }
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
    bytes[bytes.size() / 2] ^= 0x10;
    test::writeFile(file, bytes);

    LogCapture log;
    engine.resetScene();
    EXPECT_FALSE(yard(3).triangulation().indices.empty());
    EXPECT_EQ(builtLines(log), 1);
}

TEST_F(NavCacheTest, SmallMeshIsNotCached) {
    ground(10);
    nav().cacheLargeMeshes = true;
    EXPECT_FALSE(nav().triangulation().indices.empty());
    EXPECT_TRUE(test::entries(dataDir.path()).empty());
}

} // namespace
} // namespace nf::testing
