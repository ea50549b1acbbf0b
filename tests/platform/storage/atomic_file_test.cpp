/*
 * Checks that writeFileAtomically either replaces the whole target or leaves it as it was, and
 * that readWholeFile reports a status and an error text instead of partial bytes. The write tests
 * go through a sibling temporary, whose place temporaryPathFor gives, and then break one stage at
 * a time: creating the temporary, then the rename. Directory listings are compared whole, so a
 * leftover of any name fails the test. The read tests cover the size cap, absent paths and paths
 * that are no regular file.
 */
#include "platform/storage/atomic_file.h"
#include "platform/storage/scoped_data_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace nf {
namespace {

using test::entries;
using test::readFile;
using test::writeFile;

// The span points into the caller's string and owns nothing. A literal passed here becomes a
// temporary string that lives to the end of the full expression, long enough for the call around
// it; a span kept in a variable would dangle.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class AtomicFile : public ::testing::Test {
protected:
    test::ScopedDataDir dir;
    // Built from dir, so it must stay declared after it.
    std::filesystem::path target = dir / "store";
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOneLeavingNoTemporary) {
    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, bytesOf("first"), &error)) << error;
    EXPECT_EQ(readFile(target), "first");
    ASSERT_TRUE(writeFileAtomically(target, bytesOf("second, longer"), &error)) << error;
    EXPECT_EQ(readFile(target), "second, longer");
    // Shorter than the content before it, so bytes left over from the old file would show.
    ASSERT_TRUE(writeFileAtomically(target, bytesOf(""), &error)) << error;
    EXPECT_EQ(readFile(target), "");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"store"});
}

TEST_F(AtomicFile, StaleTemporaryFromACrashIsOverwritten) {
    // Longer than "new", so a temporary opened without truncation would leave its tail in the
    // target.
    writeFile(temporaryPathFor(target), "half of an old write that was cut short");
    // The error text is optional: a null pointer is accepted.
    ASSERT_TRUE(writeFileAtomically(target, bytesOf("new"), nullptr));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"store"});
}

TEST_F(AtomicFile, FailedWriteLeavesTheTargetAsItWasAndSaysWhy) {
    writeFile(target, "old");
    // A directory where the temporary must go: creating the temporary fails (even for root).
    std::filesystem::create_directories(temporaryPathFor(target) / "inside");
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, bytesOf("new"), &error));
    EXPECT_NE(error.find("store.tmp"), std::string::npos) << error;
    EXPECT_EQ(readFile(target), "old");
}

TEST_F(AtomicFile, FailedRenameRemovesTheTemporary) {
    // The temporary itself can be written here, so the failure comes at the last step and there is
    // something to clean up.
    std::filesystem::create_directories(target / "inside"); // cannot rename a file over this
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, bytesOf("new"), &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(target)));
}

TEST_F(AtomicFile, ReadsWholeFilesUpToTheCap) {
    writeFile(target, "12345");
    // The cap is inclusive: 5 bytes pass a cap of 5, and a cap of 4 gives TooLarge with no bytes
    // at all.
    const FileRead atCap = readWholeFile(target, 5);
    EXPECT_EQ(atCap.status, ReadStatus::Ok);
    EXPECT_EQ(std::string(atCap.bytes.begin(), atCap.bytes.end()), "12345");

    const FileRead overCap = readWholeFile(target, 4);
    EXPECT_EQ(overCap.status, ReadStatus::TooLarge);
    EXPECT_TRUE(overCap.bytes.empty());
    EXPECT_FALSE(overCap.error.empty());
}

TEST_F(AtomicFile, ReadOfAMissingFileOrADirectoryFails) {
    const FileRead missing = readWholeFile(dir / "absent", 100);
    EXPECT_EQ(missing.status, ReadStatus::NotFound);
    EXPECT_NE(missing.error.find("absent"), std::string::npos);
    writeFile(dir / "plain", "a file, not a folder");
    // A parent that is a plain file counts as NotFound, not Failed: nothing can exist below it.
    EXPECT_EQ(readWholeFile(dir / "plain" / "prefs.json", 100).status, ReadStatus::NotFound);

    const FileRead directory = readWholeFile(dir.path(), 100);
    EXPECT_EQ(directory.status, ReadStatus::Failed);
    EXPECT_NE(directory.error.find("directory"), std::string::npos);
}

// A store path that is no regular file is refused at once: a named pipe with no writer once held
// the game in open() for good, and a device was read as if it were a file.
TEST_F(AtomicFile, ReadOfAnythingButARegularFileFailsAtOnceSayingWhatItIs) {
    struct Case {
        const char* kind;
        // Returns void because the ASSERT in the pipe case needs that. Such a failure leaves just
        // the lambda, not the test.
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a directory", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a named pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a character device",
         [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::filesystem::path path = dir / "prefs.json";
        // The path is used again for the next kind, so the last one must go first. For the device
        // this removes the link, not what it points to.
        std::filesystem::remove_all(path);
        c.make(path);
        const FileRead read = readWholeFile(path, 100);
        EXPECT_EQ(read.status, ReadStatus::Failed);
        EXPECT_TRUE(read.bytes.empty());
        // The message names the kind behind the path: the link to /dev/zero is reported as a
        // character device, not as a link.
        EXPECT_NE(read.error.find(std::string("it is ") + c.kind + ", not a regular file"),
                  std::string::npos)
            << read.error;
    }
}

} // namespace
} // namespace nf
