/*
 * Moves files aside in a scratch directory and checks the names the copies get, and that an empty
 * path and an error come back for a file that is absent.
 */
#include "platform/storage/keep_aside.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

using test::readFile;
using test::writeFile;

TEST(KeepAside, MovesTheFileAsideWithoutOverwritingEarlierCopies) {
    test::ScopedDataDir dir;
    const std::filesystem::path file = dir / "store";
    // The same name is written anew in each pass, so the later calls meet the earlier copies. The
    // first copy has no number and the second gets 2.
    for (const char* content : {"first", "second", "third"}) {
        writeFile(file, content);
        std::string error;
        EXPECT_FALSE(keepAside(file, &error).empty()) << error;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ(readFile(dir / "store.unreadable"), "first");
    EXPECT_EQ(readFile(dir / "store.unreadable.2"), "second");
    EXPECT_EQ(readFile(dir / "store.unreadable.3"), "third");
}

TEST(KeepAside, ReportsAFileThatCannotBeMoved) {
    test::ScopedDataDir dir;
    std::string error;
    EXPECT_TRUE(keepAside(dir / "absent", &error).empty());
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
}

} // namespace
} // namespace nf
