/*
 * Checks that the values a kill changes in the store reach the prefs file as one background write
 * after the frame, not during the kill.
 */
#include "Controllers_scene.h"
#include "platform/storage/write_behind.h"

#include <nlohmann/json.hpp>

namespace player_scene_test {
namespace {

using nf::test::readFile;

class ControllersStoreTest : public PlayerSceneTest {
protected:
    std::filesystem::path prefsFile = dataDir / "prefs.json";
};

TEST_F(ControllersStoreTest, AKillTouchesNoFileInItsFrameAndIsOneWriteAfterIt) {
    startGame();
    // Writes queued by the start must finish first, or they would be counted with the kill's.
    nf::waitForStoreWriter();
    const std::string beforeTheKill = readFile(prefsFile);
    const std::uint64_t writes = nf::storeWriter().writeCount();

    player.saveMoneyWhenKillAndUpdateCounter(); // coins, allKills, topKills and level
    EXPECT_EQ(readFile(prefsFile), beforeTheKill);
    frames(1);
    nf::storeWriter().wait();
    EXPECT_EQ(nf::storeWriter().writeCount(), writes + 1);
    const nlohmann::json onDisk = nlohmann::json::parse(readFile(prefsFile));
    EXPECT_EQ(onDisk["allKills"], 1);
    EXPECT_EQ(onDisk["topKills"], 1);
    // The pay is a random draw, so the file is compared with the store in memory.
    EXPECT_EQ(onDisk["coins"], prefs().getInt("coins"));
    EXPECT_GT(prefs().getInt("coins"), 0);
}

} // namespace
} // namespace player_scene_test
