/*
 * Runs the save and prefs commands through runStoreCommand and checks the exit code, both output
 * streams and what is left on disk. The fixture's run adds the test's own data directory; tests
 * that place that option themselves call runStoreCommand directly. Records reach the store through
 * saveSystem or the write command, and show reads them back. Exit code 0 means success, 1 a store
 * or data folder that cannot be used, and 2 refused arguments or input.
 */
#include "persistence/player_record_json.h"
#include "persistence/save_system.h"
#include "persistence/store_commands.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/scoped_data_dir.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace persistence_test;
using nf::test::readFile;
using nf::test::writeFile;

class StoreCommands : public ::testing::Test {
protected:
    struct Run {
        int code;
        std::string out;
        std::string err;
    };

    // Runs the command with "--data-dir" pointing at this test's directory.
    Run run(std::vector<std::string> args) {
        // The option goes in front of the command words here; DataDirMayStandAnywhere puts it in
        // the middle and ADataFolderThatCannotBeUsedFailsEveryTool at the end.
        args.insert(args.begin(), {"--data-dir", dir.path().string()});
        std::ostringstream out;
        std::ostringstream err;
        const int code = runStoreCommand(args, out, err);
        return {code, out.str(), err.str()};
    }

    nf::test::ScopedDataDir dir;
    std::filesystem::path file = dir / "player.dG6Bdq";
};

TEST_F(StoreCommands, ShowPrintsNoneWithoutARecord) {
    const Run result = run({"save", "show"});
    // A save that does not exist is an ordinary answer, not an error.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "none\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(StoreCommands, ShowPrintsTheRecordAsOneLineOfJson) {
    saveSystem::savePlayer(PlayerDATA(70, guns({1, 0, 0, 0, 0, 0, 0}), 0, 0, 0.35f, 0.3f), false);
    EXPECT_EQ(run({"save", "show"}).out,
              R"({"money":70,"gunsIHave":[1,0,0,0,0,0,0],"GunToUse":0,"higherKills":0,)"
              R"("shotSensitivity":0.35,"touchfieldSensitivity":0.3})"
              "\n");
    // A null array has to print as null rather than [], and a whole float prints without a
    // fraction: 1.0f becomes 1.
    saveSystem::savePlayer(PlayerDATA(-5, nullptr, 6, 9, 1.0f, 1.0e-7f), false);
    EXPECT_EQ(run({"save", "show"}).out,
              R"({"money":-5,"gunsIHave":null,"GunToUse":6,"higherKills":9,)"
              R"("shotSensitivity":1,"touchfieldSensitivity":1e-07})"
              "\n");
}

TEST_F(StoreCommands, WriteThenShowGivesTheSameRecord) {
    // Both int32 extremes, together with an empty array that has to come back as [] and not as
    // null. The keys stand in the order show prints them, since the output is compared as text.
    const std::string json =
        R"({"money":-2147483648,"gunsIHave":[],"GunToUse":2147483647,)"
        R"("higherKills":3,"shotSensitivity":0.1,"touchfieldSensitivity":2.5})";
    const Run written = run({"save", "write", json});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_TRUE(std::filesystem::exists(file)) << "the command waits for the file";
    EXPECT_EQ(run({"save", "show"}).out, json + "\n");
    const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
    ASSERT_TRUE(loaded);
    // -2147483648 is not a single int literal: the minus would apply to 2147483648, which does not
    // fit a 32-bit int. The subtraction stays in range.
    EXPECT_TRUE(
        sameRecord(*loaded, PlayerDATA(-2147483647 - 1, guns({}), 2147483647, 3, 0.1f, 2.5f)));
}

TEST_F(StoreCommands, FloatEdgesReadBackAsPrinted) {
    // 3.4028235e38, the shortest text of the largest float, lies just above it as a double; "-0"
    // would read back as the integer 0.
    for (const char* sensitivities :
         {R"("shotSensitivity":-3.4028235e+38,"touchfieldSensitivity":3.4028235e+38})",
          R"("shotSensitivity":-0.0,"touchfieldSensitivity":1e-45})"}) {
        // The closing brace comes from the end of each `sensitivities` string.
        const std::string json = R"({"money":0,"gunsIHave":null,"GunToUse":0,"higherKills":0,)" +
                                 std::string(sensitivities);
        const Run written = run({"save", "write", json});
        EXPECT_EQ(written.code, 0) << written.err;
        EXPECT_EQ(run({"save", "show"}).out, json + "\n");
    }
}

TEST_F(StoreCommands, WriteRefusesBadInputAndWritesNothing) {
    // The four remaining keys with valid values, without a leading comma or closing brace, so that
    // a case can vary just what precedes them. Cases with a bad sensitivity spell out the whole
    // object instead.
    const std::string good = R"("GunToUse":0,"higherKills":0,"shotSensitivity":1,)"
                             R"("touchfieldSensitivity":1)";
    struct Case {
        std::string json;
        const char* error;
    };
    // The numbers fail at different stages. 2147483648 is one above the largest int32, and 1e39
    // fits a double but not a float, whose largest value is about 3.4e38. 1e999 is too large even
    // for a double, so it is reported as invalid JSON rather than as a bad float.
    const Case cases[] = {
        {"{\"money\":", "not valid JSON"},
        {"[1,2]", "expected a JSON object"},
        {R"({"gunsIHave":null,)" + good + "}", "missing key \"money\""},
        {R"({"money":1,)" + good + "}", "missing key \"gunsIHave\""},
        {R"({"money":1,"gunsIHave":null,"extra":0,)" + good + "}", "unknown key \"extra\""},
        {R"({"money":2147483648,"gunsIHave":null,)" + good + "}", "not an integer in int32 range"},
        {R"({"money":1.5,"gunsIHave":null,)" + good + "}", "\"money\" is 1.5, not an integer"},
        {R"({"money":"70","gunsIHave":null,)" + good + "}", "not an integer"},
        {R"({"money":1,"gunsIHave":{},)" + good + "}", "not null or an array"},
        {R"({"money":1,"gunsIHave":[1,true],)" + good + "}", "\"gunsIHave\" entry 1 is true"},
        {R"({"money":1,"gunsIHave":null,"GunToUse":0,"higherKills":0,"shotSensitivity":1e39,)"
         R"("touchfieldSensitivity":1})",
         "not a finite 32-bit float"},
        {R"({"money":1,"gunsIHave":null,"GunToUse":0,"higherKills":0,"shotSensitivity":1e999,)"
         R"("touchfieldSensitivity":1})",
         "not valid JSON"},
        {R"({"money":1,"gunsIHave":null,"GunToUse":0,"higherKills":0,"shotSensitivity":null,)"
         R"("touchfieldSensitivity":1})",
         "\"shotSensitivity\" is null"},
    };
    for (const Case& c : cases) {
        const Run result = run({"save", "write", c.json});
        EXPECT_EQ(result.code, 2) << c.json.substr(0, 80);
        EXPECT_NE(result.err.find(c.error), std::string::npos)
            << c.json.substr(0, 80) << " -> " << result.err;
        // Checked after every case, as the whole loop shares one directory that starts without a
        // save.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(StoreCommands, WriteThatCannotReachTheDiskFails) {
    // A directory in the way of the temporary file makes the write fail, even for root.
    std::filesystem::create_directories(nf::temporaryPathFor(file) / "blocker");
    // The input itself is valid, so the failure has to give 1, not the 2 of refused input.
    const Run result = run({"save", "write", playerToJson(firstPlayRecord())});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("cannot write " + file.string()), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StoreCommands, WriteRefusesAnOverlongGunArray) {
    // One entry plus 65536 more makes 65537, the count the message has to name.
    std::string flags = "0";
    for (int i = 0; i < 65536; ++i)
        flags += ",0";
    const Run result = run(
        {"save", "write",
         R"({"money":1,"gunsIHave":[)" + flags +
             R"(],"GunToUse":0,"higherKills":0,"shotSensitivity":1,"touchfieldSensitivity":1})"});
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.err.find("65537 entries"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StoreCommands, UnreadableSaveIsReportedAndLeftUntouched) {
    writeFile(file, "not a save file");
    const Run result = run({"save", "show"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("is unreadable"), std::string::npos) << result.err;
    // Show only reports the problem: the bytes stay as they were, and the file is not moved aside
    // under an .unreadable name.
    EXPECT_EQ(readFile(file), "not a save file");
    EXPECT_FALSE(std::filesystem::exists(dir / "player.dG6Bdq.unreadable"));
}

TEST_F(StoreCommands, PrefsShowPrintsTheStore) {
    EXPECT_EQ(run({"prefs", "show"}).out, "{}\n");
    // The keys go in as skins, coins and come out as coins, skins. The quotes around 100000000
    // must survive, because it is a string and not a number.
    writeFile(dir / "prefs.json", R"({"skins":"100000000","coins":10000})");
    const Run result = run({"prefs", "show"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, R"({"coins":10000,"skins":"100000000"})"
                          "\n");
}

TEST_F(StoreCommands, PrefsShowLeavesAnUnreadableStoreUntouched) {
    writeFile(dir / "prefs.json", "{torn");
    const Run result = run({"prefs", "show"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("unreadable"), std::string::npos);
    EXPECT_EQ(readFile(dir / "prefs.json"), "{torn");
}

// The data directory's one error line says why (see tests/app/bad_input_test.cpp).
TEST_F(StoreCommands, ADataFolderThatCannotBeUsedFailsEveryTool) {
    writeFile(dir / "a file", "not a folder");
    // The two links point at each other, so resolving either one never reaches a folder. The first
    // is created while its target is still missing, which a symbolic link allows.
    std::filesystem::create_symlink(dir / "loop b", dir / "loop a");
    std::filesystem::create_symlink(dir / "loop a", dir / "loop b");
    for (const char* folder : {"a file", "loop a"})
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"save", "show"}, std::vector<std::string>{"prefs", "show"},
              std::vector<std::string>{"save", "write", playerToJson(firstPlayRecord())}}) {
            std::vector<std::string> args = command;
            // Called without run, which would add a usable --data-dir of its own.
            args.insert(args.end(), {"--data-dir", (dir / folder).string()});
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(runStoreCommand(args, out, err), 1)
                << folder << ": " << command[0] << " " << command[1] << ": " << err.str();
            EXPECT_EQ(out.str(), "") << folder << ": " << command[0] << " " << command[1];
        }
}

TEST_F(StoreCommands, DataDirMayStandAnywhere) {
    saveSystem::savePlayer(firstPlayRecord(), false);
    nf::test::ScopedDataDir elsewhere; // now the current directory, holding no save
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runStoreCommand({"save", "--data-dir", dir.path().string(), "show"}, out, err), 0);
    // The text {"money":70 is 11 characters long, enough to tell the saved record from the "none"
    // of an empty directory.
    EXPECT_EQ(out.str().substr(0, 11), R"({"money":70)");
}

TEST_F(StoreCommands, BadUsageGivesOneMessageAndExitCodeTwo) {
    // These lists are passed as they stand, without run, so that the first stays empty and
    // --data-dir appears just in the last two: once with its value missing, once with an empty
    // value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"save"},
        {"save", "delete"},
        {"save", "show", "extra"},
        {"save", "write"},
        {"prefs", "set", "coins", "1"},
        {"save", "show", "--verbose"},
        {"save", "show", "--data-dir"},
        {"save", "show", "--data-dir", ""},
    };
    for (const auto& args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runStoreCommand(args, out, err), 2) << testing::PrintToString(args);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("usage: nightfall"), std::string::npos) << err.str();
    }
}

} // namespace
