/*
 * Runs saving, loading and inspecting against a data directory of the test's own and checks the
 * returned record, the log lines and the bytes on disk. savePlayer makes the record loadable at
 * once but leaves the file to the write-behind writer, so tests that check saved bytes call
 * nf::waitForStoreWriter() first. The later tests cover files that cannot be used: loadPlayer
 * moves such a file aside, or plays from memory if it cannot, while inspectPlayer only reports its
 * state.
 */
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/save_limits.h"
#include "persistence/save_system.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence_test;
using nf::test::entries;
using nf::test::readFile;
using nf::test::writeFile;

class SaveSystem : public ::testing::Test {
protected:
    // Must stay declared before file, whose initializer uses it; members are initialized in order
    // of declaration.
    nf::test::ScopedDataDir dir;
    std::filesystem::path file = dir / "player.dG6Bdq";
};

TEST_F(SaveSystem, PathIsTheDataDirectoryAndTheFileName) {
    EXPECT_EQ(saveSystem::savePath(), dir.path().string() + "/player.dG6Bdq");
}

TEST_F(SaveSystem, MissingFileLoadsAsNoneWithTheDebugLine) {
    nf::LogCapture cap;
    EXPECT_FALSE(saveSystem::loadPlayer());
    EXPECT_TRUE(cap.has("save file not found!"));
    // Looking for a save must not create one, nor any other file in the directory.
    EXPECT_TRUE(entries(dir.path()).empty());
}

TEST_F(SaveSystem, SavedRecordLoadsBackAndLeavesOnlyTheSaveFile) {
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::waitForStoreWriter();
    EXPECT_EQ(readFile(file), toString(hexFixture("first_play.hex")));
    const PlayerDATA changed(40, guns({1, 1, 0, 0, 0, 0, 0}), 1, 0, 0.35f, 1.0f);
    ASSERT_TRUE(saveSystem::savePlayer(changed, false));
    nf::waitForStoreWriter();
    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer(); // from the file
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sameRecord(*loaded, changed));
    // The exact listing also shows that neither write left its temporary file behind.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"player.dG6Bdq"});
}

TEST_F(SaveSystem, ASaveLoadsBackBeforeItsFileIsWritten) {
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    // Differs from the first record in money, guns and GunToUse, so loading the older save by
    // mistake would fail the comparison.
    const PlayerDATA changed(40, guns({1, 1, 0, 0, 0, 0, 0}), 1, 0, 0.35f, 1.0f);
    ASSERT_TRUE(saveSystem::savePlayer(changed, false));
    EXPECT_FALSE(std::filesystem::exists(file)) << "the file waits for the end of the frame";
    nf::LogCapture cap;
    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sameRecord(*loaded, changed));
    EXPECT_FALSE(cap.has("save file not found!"));

    // Taken before the wait and compared as a difference, because the writer's count may already
    // include writes from before this test.
    const std::uint64_t writesBefore = nf::storeWriter().writeCount();
    nf::waitForStoreWriter();
    EXPECT_EQ(nf::storeWriter().writeCount(), writesBefore + 1) << "two saves, one write";
    const std::string onDisk = readFile(file);
    // Decodes the file directly instead of through loadPlayer, which could answer from memory and
    // hide a wrong file.
    const PlayerRead read = readPlayerRecord(Bytes(onDisk.begin(), onDisk.end()));
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(sameRecord(*read.record, changed));
}

TEST_F(SaveSystem, PathIsLoggedOnlyWhenAsked) {
    nf::LogCapture cap;
    saveSystem::savePlayer(firstPlayRecord(), false);
    EXPECT_FALSE(cap.has(saveSystem::savePath()));
    saveSystem::savePlayer(firstPlayRecord(), true);
    // The capture covers both saves, so a count of 1 means that the second save logged the path
    // once and the first added nothing.
    EXPECT_EQ(cap.count(saveSystem::savePath()), 1);
}

TEST_F(SaveSystem, LibraryNameComesFromTheSettings) {
    writeFile(dir / "settings.json", R"({"save.libraryName":"Custom"})");
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::waitForStoreWriter();
    const std::string bytes = readFile(file);
    // Offset 22 is the 17-byte header plus 5 bytes of record type and id; 7 bytes are the length 6
    // and the name. The literal is split because C is a hex digit and would otherwise be taken
    // into the \x06 escape.
    EXPECT_EQ(bytes.substr(22, 7), "\x06"
                                   "Custom");
    EXPECT_TRUE(saveSystem::loadPlayer());
}

TEST_F(SaveSystem, UnreadableFileIsKeptAsideByTheGameButNotByInspection) {
    // The cut falls inside the class name: the library name's 70 characters end at byte 92, the
    // class record's type, id and name length fill bytes 93 to 98, and byte 99 is the first letter
    // of the name. The header and library record stay whole, so the reader fails by running out of
    // bytes.
    const std::string damaged = toString(hexFixture("first_play.hex")).substr(0, 100);
    writeFile(file, damaged);

    // Inspection has to come before loadPlayer, which moves the file away; the unchanged bytes
    // below show that inspecting alone does not.
    const SaveFileInspection inspection = saveSystem::inspectPlayer();
    EXPECT_EQ(inspection.state, SaveFileState::Unreadable);
    EXPECT_NE(inspection.error.find("ends early"), std::string::npos) << inspection.error;
    EXPECT_EQ(readFile(file), damaged);

    nf::LogCapture cap;
    EXPECT_FALSE(saveSystem::loadPlayer());
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("is unreadable"), std::string::npos) << cap.lines()[0];
    EXPECT_NE(cap.lines()[0].find("kept aside as " + file.string() + ".unreadable"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(dir / "player.dG6Bdq.unreadable"), damaged);

    // The next save makes a fresh file and the damaged one stays where it was put.
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    EXPECT_TRUE(saveSystem::loadPlayer());
    EXPECT_EQ(readFile(dir / "player.dG6Bdq.unreadable"), damaged);
}

TEST_F(SaveSystem, OversizedFileIsUnreadable) {
    // One byte over the limit. The error must speak of the size, which tells this refusal apart
    // from a failure to parse the zero bytes.
    writeFile(file, std::string(maxSaveFileBytes + 1, '\0'));
    const SaveFileInspection inspection = saveSystem::inspectPlayer();
    EXPECT_EQ(inspection.state, SaveFileState::Unreadable);
    EXPECT_NE(inspection.error.find("more than"), std::string::npos) << inspection.error;
}

// Someone's record of another class is kept like a damaged file, not replaced by the next save.
TEST_F(SaveSystem, RecordOfAnotherClassLoadsAsNoneAndIsKeptAside) {
    Stream other;
    // Apart from the class name this is a complete stream with the usual six members, so the state
    // must be NotAPlayerRecord and not Unreadable.
    other.header(1).library(2).playerClass(1, 2, "SomethingElse");
    other.playerValues(1, 0, 0, 0, 1.0f, 1.0f).end();
    writeFile(file, toString(other.bytes()));
    EXPECT_EQ(saveSystem::inspectPlayer().state, SaveFileState::NotAPlayerRecord);
    nf::LogCapture cap;
    EXPECT_FALSE(saveSystem::loadPlayer());
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("its root object is not a PlayerDATA record"), std::string::npos)
        << cap.lines()[0];
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(dir / "player.dG6Bdq.unreadable"), toString(other.bytes()));
}

// When the damaged file cannot be set aside (here: a hundred copies are there already), the
// game plays from memory: the file is never written over, and it says so once.
TEST_F(SaveSystem, UnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string damaged = toString(hexFixture("first_play.hex")).substr(0, 100);
    writeFile(file, damaged);
    writeFile(dir / "player.dG6Bdq.unreadable", damaged);
    // The first copy has no number and the others run from .2 to .100, which together makes the
    // hundred names that are taken.
    for (int copy = 2; copy <= 100; ++copy)
        writeFile(dir / ("player.dG6Bdq.unreadable." + std::to_string(copy)), damaged);
    nf::LogCapture cap;
    EXPECT_FALSE(saveSystem::loadPlayer());
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("could not keep it aside"), std::string::npos) << cap.lines()[0];
    EXPECT_NE(cap.lines()[0].find("kept in memory only"), std::string::npos) << cap.lines()[0];

    // Saving still succeeds, because the record is accepted into memory; only the write to the
    // file is held back.
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::waitForStoreWriter();
    EXPECT_EQ(readFile(file), damaged);
    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sameRecord(*loaded, firstPlayRecord()));
    // Still the one line from the first load: neither the save nor the second load repeats the
    // warning.
    EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(SaveSystem, FailedWriteIsLoggedKeepsTheOldFileAndTheRecordStaysInMemory) {
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::waitForStoreWriter();
    const std::string old = readFile(file);
    // A directory in the way of the temporary file makes the write fail, even for root.
    std::filesystem::create_directories(nf::temporaryPathFor(file) / "blocker");
    nf::LogCapture cap;
    // No field matches firstPlayRecord, so a load that fell back to the old file would be noticed.
    const PlayerDATA unwritten(1, nullptr, 2, 3, 4, 5);
    // The result is true although the write is bound to fail: the file is written later, and the
    // failure shows up only in the log after the wait.
    EXPECT_TRUE(saveSystem::savePlayer(unwritten, false));
    nf::waitForStoreWriter();
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("cannot write save file " + saveSystem::savePath()),
              std::string::npos)
        << cap.lines()[0];
    EXPECT_EQ(readFile(file), old);
    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sameRecord(*loaded, unwritten));
}

TEST_F(SaveSystem, RecordThatWouldNotReadBackIsNotWritten) {
    ASSERT_TRUE(saveSystem::savePlayer(firstPlayRecord(), false));
    nf::waitForStoreWriter();
    const std::string old = readFile(file);
    nf::LogCapture cap;
    // One entry more than maxGunsIHaveLength allows.
    const PlayerDATA tooManyGuns(1, guns(std::vector<std::int32_t>(maxGunsIHaveLength + 1)), 0, 0,
                                 1, 1);
    // Unlike a failed disk write, this is known at the time of the call, so savePlayer itself
    // returns false and the old file stays.
    EXPECT_FALSE(saveSystem::savePlayer(tooManyGuns, false));
    nf::waitForStoreWriter();
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(readFile(file), old);
}

} // namespace
