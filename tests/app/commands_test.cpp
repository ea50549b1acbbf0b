// The program's own commands, as the usage text shows them: their options stand before or after
// the command's words ("nightfall --data-dir DIR save show" as "nightfall save show --data-dir
// DIR"), and --log goes with any of them.
#include "app/game_program.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRecord = R"({"money":5,"gunsIHave":null,"GunToUse":0,"higherKills":0,)"
                            R"("shotSensitivity":1,"touchfieldSensitivity":1})";

class CommandsTest : public ::testing::Test {
protected:
    // Runs the program; "DIR" stands for the data folder, "SRC" for the source tree.
    nf::test::GameRun run(std::vector<std::string> args) {
        for (std::string& arg : args)
            arg = arg == "DIR" ? (dir / "data").string() : arg == "SRC" ? NF_SOURCE_DIR : arg;
        return nf::test::runGameProgram(args, dir.path());
    }

    nf::test::ScopedDataDir dir;
};

TEST_F(CommandsTest, StoreToolsTakeTheirOptionsBeforeOrAfterTheirWords) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"--data-dir", "DIR", "save", "show"}, "none\n"},
        {{"save", "--data-dir", "DIR", "write", kRecord}, ""},
        {{"save", "show", "--data-dir", "DIR"}, nullptr}, // the record just written
        {{"--log", "debug", "save", "--data-dir", "DIR", "show"}, nullptr},
        {{"--data-dir", "DIR", "prefs", "show"}, "{}\n"},
    };
    for (const Case& c : cases) {
        const nf::test::GameRun result = run(c.args);
        EXPECT_EQ(result.status, 0) << c.args[0] << " " << c.args[1] << ": " << result.err;
        EXPECT_EQ(result.out, c.out ? c.out : kRecord + "\n") << c.args[0] << " " << c.args[1];
    }
}

TEST_F(CommandsTest, TheNavigationBakeTakesItsContentBeforeItsWords) {
    const nf::test::GameRun result =
        run({"--content", "SRC", "navmesh", "bake", (dir / "baked").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "lobby.json: baked\nworld.json: baked\nshop.json: baked\n");
    EXPECT_EQ(result.err, "") << "no debug lines unless asked";
}

} // namespace
