/*
 * Checks that preference changes are staged in memory, handed to a store writer at the end of a
 * frame and written as one file. Tests drive whole engine frames or call flushStoresAtFrameEnd
 * themselves, then wait for the writer before they look at the disk. The write count shows that
 * changes are gathered, and the file's content shows that none is lost. Stores and writer belong
 * to an engine, so nested engines must not see or write each other's changes.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

using test::readFile;

// What a kill does to the store: several changes within one frame's update. Late in the same
// frame it notes what the file held then.
class KillRecorder : public Component {
public:
    std::filesystem::path file;
    bool killNow = false;
    std::string fileLateInTheFrame;

    void update() override {
        if (!killNow)
            return;
        Preferences& prefs = preferences();
        prefs.setInt("coins", prefs.getInt("coins") + 50);
        prefs.setInt("allKills", prefs.getInt("allKills") + 1);
        // Reads back the value set on the line above: staged changes are visible at once, before
        // any write.
        prefs.setInt("topKills", prefs.getInt("allKills"));
        // Whole-number division: kills 1 to 9 give level 1, kill 10 gives 2 and kill 20 gives 3.
        prefs.setInt("level", 1 + prefs.getInt("allKills") / 10);
    }
    void lateUpdate() override {
        if (killNow)
            fileLateInTheFrame = test::readFile(file);
        // Cleared here and not in update(), because both steps of the frame depend on it. The next
        // frame then changes nothing unless the test sets it again.
        killNow = false;
    }
};

class WriteBehindTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f; // [Units: s]

    // Compares as parsed JSON, so key order and spacing do not matter. A missing or half-written
    // file makes parse throw, which fails the test.
    nlohmann::json onDisk() const { return nlohmann::json::parse(readFile(file)); }
    std::uint64_t writes() const { return storeWriter().writeCount(); }

    // The order of these members matters: the folder is current before the engine starts, and the
    // engine is destroyed before the folder is removed.
    test::ScopedDataDir dir;
    std::filesystem::path file = dir / "prefs.json";
    Engine engine{platformSetup()};
    KillRecorder& kills = engine.scene().createObject("Player").addComponent<KillRecorder>();
};

TEST_F(WriteBehindTest, TheChangesOfOneFrameAreOneWriteAfterTheFrame) {
    preferences().setInt("coins", 100);
    preferences().setInt("coins", 200);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a change alone touches no file";
    // A second Preferences object on the same folder gets 200 although no file exists yet.
    EXPECT_EQ(Preferences(dir.path()).getInt("coins"), 200) << "a reload sees it from memory";
    const std::uint64_t before = writes();
    flushStoresAtFrameEnd();
    // The flush only hands the data over; without this wait the checks below could run before the
    // write.
    storeWriter().wait();
    EXPECT_EQ(writes(), before + 1);
    EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"coins":200})"));
}

TEST_F(WriteBehindTest, AKillIsOnDiskAfterItsFrameWithEveryChange) {
    kills.file = file;
    // No kill is set yet, so update() returns at once and this frame changes no preference.
    engine.frame(kFrame);
    const std::uint64_t before = writes();
    for (int kill = 1; kill <= 20; ++kill) {
        // Before the first kill there is no file and this is an empty string, which is what
        // lateUpdate reads then as well.
        const std::string beforeTheKill = readFile(file);
        kills.killNow = true;
        engine.frame(kFrame);
        EXPECT_EQ(kills.fileLateInTheFrame, beforeTheKill) << "the frame wrote no file itself";
        storeWriter().wait(); // the frame handed the kill over; the writer has it by now
        // Kill 10, for example, expects coins 500, allKills and topKills 10, and level 2.
        EXPECT_EQ(onDisk(), nlohmann::json::parse(
                                R"({"coins":)" + std::to_string(50 * kill) + R"(,"allKills":)" +
                                std::to_string(kill) + R"(,"topKills":)" + std::to_string(kill) +
                                R"(,"level":)" + std::to_string(1 + kill / 10) + "}"))
            << "kill " << kill;
    }
    EXPECT_EQ(writes(), before + 20) << "one write per kill, four changes each";
    engine.frame(kFrame);
    storeWriter().wait();
    EXPECT_EQ(writes(), before + 20) << "a frame without changes writes nothing";
}

TEST_F(WriteBehindTest, ChangesOfTheLastFrameAreOnDiskAfterTheWait) {
    preferences().setInt("coins", 7);
    // No frame or flush comes before this, so the call must hand over the staged change itself as
    // well as wait for it.
    waitForStoreWriter(); // what quitting, backgrounding and a scene load do
    EXPECT_EQ(onDisk(), nlohmann::json::parse(R"({"coins":7})"));
}

TEST(WriteBehindPerEngine, AnEnginesChangesAreItsOwnAndOnDiskOnceItIsGone) {
    test::ScopedDataDir dir;
    const std::filesystem::path file = dir / "prefs.json";
    {
        Engine first{platformSetup()};
        preferences().setInt("coins", 1);
        {
            // While it lives, preferences() and storeWriter() mean this engine's; the first
            // engine's come back when it goes.
            Engine second{platformSetup()};
            EXPECT_EQ(preferences().getInt("coins"), 0) << "the first engine's change is not here";
            second.frame(0.02f);
            waitForStoreWriter();
            EXPECT_FALSE(std::filesystem::exists(file)) << "nor written by the second's frames";
            EXPECT_EQ(storeWriter().writeCount(), 0u)
                << "the second engine has a writer of its own";
        }
        EXPECT_FALSE(std::filesystem::exists(file)) << "staged in the first engine until its frame";
    }
    // No frame of the first engine ever ran, so the write comes from its destruction. The folder
    // is declared outside the block and is still there.
    EXPECT_EQ(nlohmann::json::parse(readFile(file)), nlohmann::json::parse(R"({"coins":1})"))
        << "the first engine's last change is on disk once it is gone";
}

} // namespace
} // namespace nf
