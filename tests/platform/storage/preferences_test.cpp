/*
 * Runs the preferences store against real files in a scratch directory, from plain values to
 * damaged files and blocked writes. A set value is readable at once, but it reaches the disk
 * through the store writer, so a test calls waitForStoreWriter before it looks at a file or log
 * line that depends on a write. Damage is found when a Preferences object is constructed, which is
 * why the log captures in those tests are created first. The last test covers the shared object
 * from preferences(), which follows the current data directory.
 */
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

using test::entries;
using test::readFile;
using test::writeFile;

class PreferencesStore : public ::testing::Test {
protected:
    test::ScopedDataDir dir;
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PreferencesStore, AbsentKeysReadAsZeroAndEmpty) {
    Preferences store(dir.path());
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getString("skins"), "");
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_FALSE(std::filesystem::exists(file)); // reading writes nothing
}

TEST_F(PreferencesStore, ValuesSurviveAReload) {
    {
        Preferences store(dir.path());
        store.setInt("coins", 10000);
        store.setInt("allKills", -3);
        store.setString("skins", "100000000");
        store.setString("gunMaterialsUse", "");
        store.setInt("coins", 9500); // replaces
    }
    waitForStoreWriter(); // the reload below reads the file, not the copy held in memory
    const Preferences reloaded(dir.path());
    EXPECT_EQ(reloaded.getInt("coins"), 9500);
    EXPECT_EQ(reloaded.getInt("allKills"), -3);
    EXPECT_EQ(reloaded.getString("skins"), "100000000");
    // An empty string is a stored value, not an absent key; getString alone could not tell the two
    // apart.
    EXPECT_TRUE(reloaded.hasKey("gunMaterialsUse"));
    EXPECT_EQ(reloaded.all(), nlohmann::json::parse(R"({"coins":9500,"allKills":-3,
        "skins":"100000000","gunMaterialsUse":""})"));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"prefs.json"});
}

// Numbers and strings are not converted into each other: the string "1" reads as the int 0, not 1.
TEST_F(PreferencesStore, ReadingTheOtherKindGivesItsEmptyValue) {
    Preferences store(dir.path());
    store.setInt("1", 7);
    store.setString("skins", "1");
    EXPECT_EQ(store.getString("1"), "");
    EXPECT_EQ(store.getInt("skins"), 0);
    store.setString("1", "seven"); // a key can change kind
    EXPECT_EQ(store.getInt("1"), 0);
    EXPECT_EQ(store.getString("1"), "seven");
}

TEST_F(PreferencesStore, DeletedKeysAreGoneOnDiskToo) {
    Preferences store(dir.path());
    store.setInt("topKills", 12);
    store.setInt("level", 2);
    store.deleteKey("topKills");
    // Deleting an absent key is harmless.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("topKills"));
    waitForStoreWriter();
    // Both sides are parsed, so the comparison does not depend on how the store lays out its JSON.
    EXPECT_EQ(nlohmann::json::parse(readFile(file)), nlohmann::json::parse(R"({"level":2})"));
}

TEST_F(PreferencesStore, LeftoverTemporaryFromACrashIsIgnoredAndRemoved) {
    writeFile(file, R"({"coins":500})");
    writeFile(temporaryPathFor(file), R"({"coins":60)"); // a write cut short
    const Preferences store(dir.path());
    // 500 comes from the real file. The temporary's 60 must not win, and constructing the store is
    // enough to remove that leftover.
    EXPECT_EQ(store.getInt("coins"), 500);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesStore, UnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // A store must be one JSON object whose values are ints or strings, so well-formed JSON can be
    // unreadable too. 2147483648 is one more than the largest 32-bit int, and the nested case puts
    // 100000 brackets inside each other, which a reader that recurses once per level may not
    // survive.
    const Case cases[] = {
        {"torn JSON", R"({"coins":50)"},
        {"not an object", R"([1,2])"},
        {"float value", R"({"coins":1.5})"},
        {"bool value", R"({"coins":true})"},
        {"int out of range", R"({"coins":2147483648})"},
        {"number beyond a double", R"({"coins":1e999})"},
        {"deeply nested value",
         "{\"coins\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"binary garbage", "\x01\xff\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.content);
        // The capture must exist before the store, because the constructor is what logs the
        // damage.
        LogCapture cap;
        Preferences store(dir.path());
        EXPECT_TRUE(store.all().empty());
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_NE(cap.lines()[0].find("unreadable"), std::string::npos) << cap.lines()[0];
        EXPECT_NE(cap.lines()[0].find("prefs.json.unreadable"), std::string::npos);
        EXPECT_EQ(readFile(dir / "prefs.json.unreadable"), c.content);
        // The damaged file was moved, not copied, so the name is free for the new store.
        EXPECT_FALSE(std::filesystem::exists(file));

        store.setInt("coins", 1); // the new store never touches the copy kept aside
        waitForStoreWriter();
        EXPECT_EQ(readFile(dir / "prefs.json.unreadable"), c.content);
        // Frees the name for the next case; otherwise its copy would be named
        // prefs.json.unreadable.2 and the checks above would read the wrong file.
        std::filesystem::remove(dir / "prefs.json.unreadable");
    }
}

TEST_F(PreferencesStore, UnreadableStoreThatCannotBeKeptAsideIsNeverWrittenOver) {
    writeFile(file, "{oops");
    // Takes every name a copy could get: the plain one for copy 1, then .2 up to .100. With all of
    // them in use the damaged file has to stay where it is.
    for (int copy = 1; copy <= 100; ++copy)
        writeFile(dir / ("prefs.json.unreadable" + (copy == 1 ? "" : "." + std::to_string(copy))),
                  "older");
    LogCapture cap;
    Preferences store(dir.path());
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("could not keep it aside"), std::string::npos) << cap.lines()[0];
    store.setInt("coins", 40);
    waitForStoreWriter();
    // The damaged text is still the only copy of the user's data, so the store gives up saving
    // rather than replace it.
    EXPECT_EQ(readFile(file), "{oops");
    // A second object on the same directory finds 40 although the file never received it, so the
    // value is held outside the first object.
    EXPECT_EQ(Preferences(dir.path()).getInt("coins"), 40) << "the store lives on in memory";
    EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(PreferencesStore, ReadOnlyLookLeavesAnUnreadableFileInPlace) {
    writeFile(file, "{oops");
    // Unlike constructing a Preferences, this only reports the state: the file is neither moved
    // nor replaced.
    const PreferencesFile read = readPreferencesFile(dir.path());
    EXPECT_EQ(read.state, PreferencesFileState::Unreadable);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(readFile(file), "{oops");
    EXPECT_EQ(readPreferencesFile(dir / "elsewhere").state, PreferencesFileState::Missing);
}

TEST_F(PreferencesStore, FailedWriteIsLoggedOnceAndTheValuesHoldForTheRun) {
    writeFile(file, R"({"coins":5})");
    Preferences store(dir.path());
    // A directory in the way of the temporary file makes the write fail, even for root.
    std::filesystem::create_directories(temporaryPathFor(file) / "blocker");
    LogCapture cap;
    store.setInt("coins", 6);
    EXPECT_EQ(store.getInt("coins"), 6);
    // The write fails on the writer's side, after setInt has returned, so the log line can be
    // counted only after this wait.
    waitForStoreWriter();
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("cannot write preferences store " + file.string()),
              std::string::npos)
        << cap.lines()[0];
    // The failure came before the target was touched, so the old content is whole.
    EXPECT_EQ(readFile(file), R"({"coins":5})");

    store.setInt("coins", 7); // fails again, quietly
    waitForStoreWriter();
    EXPECT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(Preferences(dir.path()).getInt("coins"), 7) << "a reload finds the values in memory";

    std::filesystem::remove_all(temporaryPathFor(file)); // room again
    // The next change is what tries the disk again. The write carries the latest value, and the
    // recovery adds no log line.
    store.setInt("coins", 8);
    waitForStoreWriter();
    EXPECT_EQ(readFile(file), R"({"coins":8})");
    EXPECT_EQ(cap.lines().size(), 1u);
}

TEST(PreferencesAccess, FollowsTheDataDirectory) {
    test::ScopedDataDir first;
    // This reference is kept across the change of directory to show that callers may hold on to
    // it.
    Preferences& store = preferences();
    store.setInt("coins", 1);
    {
        test::ScopedDataDir second;
        EXPECT_EQ(preferences().getInt("coins"), 0);
        EXPECT_EQ(&preferences(), &store); // one object, re-bound
        preferences().setInt("coins", 2);
        // The file can be looked for only once the writer has finished with it.
        waitForStoreWriter();
        EXPECT_TRUE(std::filesystem::exists(second / "prefs.json"));
    }
    // The inner guard removed its directory but did not make the first one current again, so the
    // test has to do it. The 1 set at the top is then found, not the 2 from the other directory.
    setDataDirectory(first.path());
    EXPECT_EQ(preferences().getInt("coins"), 1);
}

} // namespace
} // namespace nf
