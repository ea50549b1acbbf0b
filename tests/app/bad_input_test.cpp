// Every bad input answered: the game program itself, given a bad flag, bad scene data, a bad
// recording, a bad save or store file or bad settings, prints one clear line and ends with the
// status the README promises: 2 for a bad command line, 1 for data it cannot run, 0 when it
// plays on (a store file it cannot read is kept aside and the game starts fresh).
#include "app/game_program.h"
#include "platform/core/case_name.h"
#include "platform/reflect/nested_scene.h"
#include "platform/storage/scoped_data_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using nf::test::writeFile;

// One row of the table at the end: what to write, what to run and what to expect. Rows are filled
// by position, so the order of these fields is part of the table's format.
struct BadInput {
    // Goes through caseName to become part of the test's name, which gtest requires to be unique
    // within the suite.
    const char* name;
    std::vector<std::string> args; // "DIR" at the start stands for a fresh folder of its own
    // Writes the case's files into that folder.
    std::function<void(const std::filesystem::path& dir)> files;
    // A status of 0 still needs its line: the game plays on, but must say what it could not use.
    int status;
    // Only a part of the line, so that text which changes from run to run, such as the path of the
    // fresh folder, stays out of the table.
    const char* line; // the one line of warning or error output must contain this
};

// Gives a case one folder of its own, shared by the files it writes and the program it runs, so no
// case sees what another left behind.
class BadInputTest : public ::testing::TestWithParam<BadInput> {
protected:
    nf::test::GameRun run(std::vector<std::string> args) {
        // `args` is a copy, so the row itself keeps its "DIR". Only the first three characters are
        // replaced: "DIR/run.rec" becomes the folder's path followed by "/run.rec", and "DIR"
        // alone becomes the path.
        for (std::string& arg : args)
            if (arg.starts_with("DIR"))
                arg = dir.path().string() + arg.substr(3);
        return nf::test::runGameProgram(args, dir.path());
    }

    nf::test::ScopedDataDir dir;
};

// The lines that say something went wrong; debug lines of a headless run are not among them.
std::vector<std::string> problemLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    // A line counts by how it begins: one that merely quotes "error:" further along is passed
    // over.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("nightfall:") || line.starts_with("error:") ||
            line.starts_with("warning:") || line.starts_with("save write:"))
            lines.push_back(line);
    return lines;
}

// Writes the files, runs the program once and checks the status, the number of problem lines and
// the text. Silence fails as surely as a second line does.
TEST_P(BadInputTest, OneClearLineAndTheStatus) {
    const BadInput& input = GetParam();
    // Cases that need no file leave `files` empty, and calling an empty std::function throws.
    if (input.files)
        input.files(dir.path());
    const nf::test::GameRun outcome = run(input.args);
    EXPECT_EQ(outcome.status, input.status) << outcome.err;
    const std::vector<std::string> lines = problemLines(outcome.err);
    // An assertion that stops the test, because the next check reads lines[0], which an empty list
    // does not have. The status check above only records its failure, so both can be reported.
    ASSERT_EQ(lines.size(), 1u) << outcome.err;
    EXPECT_NE(lines[0].find(input.line), std::string::npos) << lines[0];
}

// A content folder holding one scene, "bad.json", with `scene` as its text.
std::function<void(const std::filesystem::path&)> sceneOf(std::string scene) {
    // The text is captured by value, because the lambda runs inside the test, long after sceneOf()
    // has returned.
    return [scene](const std::filesystem::path& dir) {
        // Makes both levels in one call, before files are written into either.
        std::filesystem::create_directories(dir / "scenes" / "prefabs");
        // The only scene in the list, so kSceneRun reaches it without a --scene.
        writeFile(dir / "scenes" / "scenes.json", R"({"scenes": ["bad.json"]})");
        writeFile(dir / "scenes" / "bad.json", scene);
        // Loop holds itself as a child. It is written for every scene case, but only the case that
        // places it expects the loop error; the others must still give just their own line.
        writeFile(dir / "scenes" / "prefabs" / "Loop.json",
                  R"({"object": {"name": "Loop", "children": [{"prefab": "Loop"}]}})");
    };
}

// `content` is a std::string so that it can hold zero bytes. The torn save file is three bytes
// passed with their length; without the length the literal would end at its first zero and the
// file would be empty.
std::function<void(const std::filesystem::path&)> fileOf(std::string name, std::string content) {
    return [name, content](const std::filesystem::path& dir) { writeFile(dir / name, content); };
}

// A named pipe with no writer where a store or settings file should be: a plain open would wait
// on it for good.
std::function<void(const std::filesystem::path&)> pipeAt(std::string name) {
    return [name](const std::filesystem::path& dir) {
        // ASSERT_EQ leaves its function with a plain return, which this lambda allows as it
        // returns nothing. It ends the lambda only, not the test. Mode 0600 lets the owner read
        // and write, so permissions are not what stops the game from reading the pipe.
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    };
}

// Content and data share the case's folder. Two frames keep the run short should the scene load
// after all.
const std::vector<std::string> kSceneRun{"--headless", "--frames",   "2",  "--content",
                                         "DIR",        "--data-dir", "DIR"};
// Passes no --content, so the only thing a case changes is the data folder, or the flags it adds
// with with().
const std::vector<std::string> kGameRun{"--headless", "--scene",    "1",  "--frames",
                                        "2",          "--data-dir", "DIR"};

// Both lists are taken by value: the shared run is extended in a copy and stays as it is for the
// other cases.
std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A run of the world with one --call that cannot be made: refused before the run starts.
BadInput badCall(const char* name, const std::string& call, const char* line) {
    // A call names a frame, an object, a component type with its method and, after "=", a value:
    // "1:thePlayer:Controllers.TakeDamage=5" is for frame 1. The cases spoil one part each, such
    // as "thePlayr" for the object or "Controller" for the type. The call to a spider that dies
    // during the run is not built here, since it fails later and ends with 1, not 2.
    return BadInput{name, with(kGameRun, {"--call", call}), {}, 2, line};
}

// Some values are chosen to slip past a simple check. The layer 4294967298 is 2^32 + 2, which cut
// to 32 bits would be 2, a valid layer, so the range has to be checked before narrowing. 1e999 is
// correct JSON grammar but beyond the largest double, about 1.8e308. The nested scene goes 100000
// levels deep against a limit of 64, so it must be refused without recursing all the way down.
// Named pipes expect status 0, which also shows that the game does not wait on them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadInput{"unknown flag", {"--bogus"}, {}, 2, "nightfall: unknown option \"--bogus\""},
        BadInput{
            "scene out of range", {"--scene", "3"}, {}, 2, "--scene takes a number from 0 to 2"},
        BadInput{"negative seconds",
                 {"--seconds", "-1"},
                 {},
                 2,
                 "--seconds takes a number from 0 to 10000000, not \"-1\""},
        BadInput{"empty data folder", {"--data-dir", ""}, {}, 2, "--data-dir needs a folder name"},
        BadInput{"seconds and frames", {"--frames", "5", "--seconds", "1"}, {}, 2, "not both"},
        BadInput{"headless screenshot",
                 {"--headless", "--frames", "1", "--screenshot", "DIR/a.png"},
                 {},
                 2,
                 "--screenshot takes the picture a window drew"},
        BadInput{"missing scene list", {"--headless", "--content", "DIR"}, {}, 1, "scenes.json"},
        BadInput{"number beyond a double", kSceneRun,
                 sceneOf(R"({"objects": [{"name": "A", "layer": 1e999}]})"), 1, "not valid JSON"},
        BadInput{"layer beyond int", kSceneRun,
                 sceneOf(R"({"objects": [{"name": "A", "layer": 4294967298}]})"), 1,
                 "object \"A\": field \"layer\": a layer is 0 to 31"},
        BadInput{"deep nesting", kSceneRun, sceneOf(nf::test::nestedScene(100000)), 1,
                 "objects nest deeper than 64 levels"},
        BadInput{"prefab placing itself", kSceneRun,
                 sceneOf(R"({"objects": [{"prefab": "Loop"}]})"), 1,
                 "prefab \"Loop\" places itself (Loop -> Loop)"},
        BadInput{"unknown component", kSceneRun,
                 sceneOf(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})"), 1,
                 "unknown component type \"Nope\""},
        BadInput{"missing recording",
                 with(kGameRun, {"--play", "DIR/none.rec"}),
                 {},
                 1,
                 "cannot open the recording"},
        BadInput{"bad recording header", with(kGameRun, {"--play", "DIR/run.rec"}),
                 fileOf("run.rec", "nightfall-input 2\n"), 1,
                 "run.rec: line 1: expected the header \"nightfall-input 1\""},
        BadInput{"frames going back", with(kGameRun, {"--play", "DIR/run.rec"}),
                 fileOf("run.rec", "nightfall-input 1\n5 quit\n4 quit\n"), 1,
                 "run.rec: line 3: frame 4 comes after frame 5"},
        BadInput{"torn save file", kGameRun, fileOf("player.dG6Bdq", std::string("\0\1\0", 3)), 0,
                 "is unreadable"},
        BadInput{"store beyond a double", kGameRun, fileOf("prefs.json", R"({"coins":1e999})"), 0,
                 "kept aside as"},
        BadInput{"store of the wrong kind", kGameRun, fileOf("prefs.json", R"({"coins":[1]})"), 0,
                 "neither a string nor an int"},
        BadInput{"settings not an object", kGameRun, fileOf("settings.json", "[1, 2]"), 0,
                 "settings.json is malformed"},
        BadInput{"settings beyond a double", kGameRun,
                 fileOf("settings.json", R"({"ads.showSeconds": 1e999})"), 0, "is malformed"},
        BadInput{"setting of the wrong kind", kGameRun,
                 fileOf("settings.json", R"({"ads.showSeconds": "five"})"), 0,
                 "setting \"ads.showSeconds\" is \"five\", not a number"},
        BadInput{"setting of an unknown key", kGameRun,
                 fileOf("settings.json", R"({"probe.enabled": 0, "probe.enabeld": 0})"), 0,
                 "warning: setting \"probe.enabeld\" is unknown and ignored; the nearest known: "
                 "\"probe.enabled\", "},
        BadInput{"data folder is a file",
                 {"--headless", "--frames", "2", "--data-dir", "DIR/file"},
                 fileOf("file", "not a folder"),
                 0,
                 "cannot create data directory"},
        BadInput{"data folder is a symlink loop",
                 {"--headless", "--frames", "2", "--data-dir", "DIR/loop"},
                 [](const std::filesystem::path& dir) {
                     // The link points at itself, so the path can neither be followed nor made
                     // into a folder. The game still plays on with status 0, while the save and
                     // prefs tools, given a file as their data folder, end with 1.
                     std::filesystem::create_symlink(dir / "loop", dir / "loop");
                 },
                 0,
                 "cannot create data directory"},
        BadInput{"store that is a named pipe", kGameRun, pipeAt("prefs.json"), 0,
                 "a named pipe, not a regular file); kept aside as"},
        BadInput{"save file that is a named pipe", kGameRun, pipeAt("player.dG6Bdq"), 0,
                 "a named pipe, not a regular file); kept aside as"},
        BadInput{"settings that are a named pipe", kGameRun, pipeAt("settings.json"), 0,
                 "a named pipe, not a regular file); using defaults"},
        BadInput{"unknown command",
                 {"frob", "--headless"},
                 {},
                 2,
                 "nightfall: unknown command \"frob\""},
        BadInput{"store tool with a game option",
                 {"--headless", "save", "show", "--data-dir", "DIR"},
                 {},
                 2,
                 "nightfall: save takes no --headless (only --data-dir, --log)"},
        BadInput{"bake without content",
                 {"navmesh", "bake", "DIR/out"},
                 {},
                 2,
                 "nightfall: navmesh bake takes --content DIR and one OUTDIR"},
        badCall("call of a number that is not one", "1:thePlayer:Controllers.TakeDamage=nan",
                "nightfall: --call takes a finite number, not \"nan\""),
        badCall("call of a missing object", "1:thePlayr:Controllers.TakeDamage=5",
                "nightfall: --call: no object \"thePlayr\""),
        badCall("call of a missing method", "1:thePlayer:Controllers.Heal",
                "nightfall: --call: Controllers has no method \"Heal\" taking nothing"),
        badCall("call of an unknown type", "1:thePlayer:Controller.TakeDamage=5",
                "nightfall: --call: no component type \"Controller\""),
        badCall("call on an object without the component", "1:HUD:changeGun.chagneGunButtons=1",
                "nightfall: --call: no changeGun on \"HUD\""),
        badCall("call of a fraction for a whole number",
                "1:HUD/ChangeGun:changeGun.chagneGunButtons=1.5",
                "changeGun.chagneGunButtons takes a whole number in int range"),
        // The spider dies at frame 1 and is gone well before frame 590.
        BadInput{"call of an object removed meanwhile",
                 {"--headless", "--scene", "1", "--frames", "600", "--seed", "1", "--data-dir",
                  "DIR", "--call", "1:Spiders/Spider 1:spiderScript.TakeDamage=100", "--call",
                  "590:Spiders/Spider 1:spiderScript.TakeDamage=100"},
                 {},
                 1,
                 "nightfall: --call: no object \"Spiders/Spider 1\""},
        BadInput{"save show in a data folder that is a file",
                 {"save", "show", "--data-dir", "DIR/file"},
                 fileOf("file", "not a folder"),
                 1,
                 "cannot create data directory"},
        BadInput{"prefs show in a data folder that is a file",
                 {"--data-dir", "DIR/file", "prefs", "show"},
                 fileOf("file", "not a folder"),
                 1,
                 "cannot create data directory"},
        BadInput{"save write of bad JSON",
                 {"save", "write", "--data-dir", "DIR", "{\"money\":"},
                 {},
                 2,
                 "not valid JSON"}),
    nf::test::caseName<BadInput>);

} // namespace
