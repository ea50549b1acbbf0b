// A data folder the game cannot write to (a full disk, a folder that refuses new files, a data
// folder that is a file): the game says so once, plays on from memory, and loses nothing that
// was on disk before.
#include "persistence/save_system.h"
#include "platform/core/case_name.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace persistence_test;
using nf::test::readFile;
using nf::test::writeFile;

struct Unwritable {
    const char* name;
    // Breaks writing to the stores of `folder` (again, before each round of changes) and returns
    // the data folder to use.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> breakWrites;
    int lines; // error lines expected for two rounds of changes to both stores
};

class UnwritableDataTest : public ::testing::TestWithParam<Unwritable> {
protected:
    nf::test::ScopedDataDir scratch;
};

TEST_P(UnwritableDataTest, SaysSoOncePlaysFromMemoryAndLosesNothingOnDisk) {
    const std::filesystem::path folder = scratch.path();
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::preferences().setInt("coins", 5);
    nf::waitForStoreWriter();
    const std::string save = readFile(folder / "player.dG6Bdq");
    const std::string prefs = readFile(folder / "prefs.json");

    nf::setDataDirectory(GetParam().breakWrites(folder));
    nf::LogCapture cap;
    const PlayerDATA later(900, guns({1, 1}), 1, 12, 0.5f, 0.5f);
    for (int round = 0; round < 2; ++round) {
        GetParam().breakWrites(folder);
        ASSERT_TRUE(saveSystem::savePlayer(later, false));
        nf::preferences().setInt("coins", 60 + round);
        nf::waitForStoreWriter();
    }
    EXPECT_EQ(static_cast<int>(cap.lines().size()), GetParam().lines)
        << ::testing::PrintToString(cap.lines());

    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
    ASSERT_TRUE(loaded) << "the record lives on in memory";
    EXPECT_TRUE(sameRecord(*loaded, later));
    EXPECT_EQ(nf::preferences().getInt("coins"), 61);
    EXPECT_EQ(readFile(folder / "player.dG6Bdq"), save);
    EXPECT_EQ(readFile(folder / "prefs.json"), prefs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableDataTest,
    ::testing::Values(
        // Every write of the temporary file fails with "No space left on device". The writer
        // removes a failed temporary, so each round puts the full disk back.
        Unwritable{"full disk",
                   [](const std::filesystem::path& folder) {
                       for (const char* store : {"player.dG6Bdq", "prefs.json"}) {
                           const auto temporary = nf::temporaryPathFor(folder / store);
                           if (!std::filesystem::is_symlink(temporary))
                               std::filesystem::create_symlink("/dev/full", temporary);
                       }
                       return folder;
                   },
                   2},
        // A folder where the temporary file would go refuses the write even for root, as a
        // read-only folder does for a player.
        Unwritable{"write refused",
                   [](const std::filesystem::path& folder) {
                       for (const char* store : {"player.dG6Bdq", "prefs.json"})
                           std::filesystem::create_directories(
                               nf::temporaryPathFor(folder / store) / "blocker");
                       return folder;
                   },
                   2},
        Unwritable{"data folder is a file",
                   [](const std::filesystem::path& folder) {
                       writeFile(folder / "a-file", "not a folder");
                       return folder / "a-file";
                   },
                   1}),
    nf::test::caseName<Unwritable>);

} // namespace
