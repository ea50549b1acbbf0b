// The "game-over: " line of a game in the shipped world: what a scripted game (a soldier shot
// dead with the pistol, a spider's fatal bite) records, and the line each way a game ends.
#include "enemies/EnemyController.h"
#include "enemies/MeleeAnimal.h"
#include "enemies/castleGarder.h"
#include "enemies/spiderScript.h"
#include "game/game_over_report.h"
#include "platform/app/exit_report.h"
#include "platform/app/platform_setup.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "player/controls/shotButton.h"
#include "projectiles/recoilGun.h"
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tuple>

namespace {

using nf::test::kScenes;

// The order counts as well as the names: keysOf returns the keys as printed and the tests compare
// the two vectors whole, so a key that is added, dropped or moved in the report has to be changed
// here too.
const std::vector<std::string> kKeys{"died",  "left", "seconds", "kills",    "lastBlow",   "damage",
                                     "coins", "guns", "gun",     "upgrades", "nightEvents"};

// The JSON of every "game-over: " line in `text`, in order.
std::vector<nlohmann::ordered_json> gameOverLines(const std::string& text) {
    // A line that isn't valid JSON makes the parse throw, which fails the test that asked for it.
    std::vector<nlohmann::ordered_json> lines;
    for (size_t at = text.find("game-over: "); at != std::string::npos;
         at = text.find("game-over: ", at + 1)) {
        // 11 is the length of "game-over: ". When the text ends without a newline, find gives npos
        // and substr stops at the end of the text, so a last unterminated line is still read.
        const size_t start = at + 11;
        lines.push_back(
            nlohmann::ordered_json::parse(text.substr(start, text.find('\n', start) - start)));
    }
    return lines;
}

// ordered_json keeps the keys in the order they were printed; the plain json type would sort them
// and hide a change of order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& line) {
    std::vector<std::string> keys;
    for (const auto& item : line.items())
        keys.push_back(item.key());
    return keys;
}

// The scripted game steps this engine itself, while the test of the endings starts whole runs
// through run().
class GameOverLine : public nf::test::ShippedRun {
protected:
    // Each frame is a fixed 1/60 s whatever the real time taken, so 600 frames are 10 s of game
    // time.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 60);
    }
    nf::Engine engine{nf::platformSetup()};
};

TEST_F(GameOverLine, APistolKillAndAFatalBiteAreRecordedBySource) {
    nf::loadSceneFile(engine.scene(), kScenes / "world.json");
    installGameOverReport();
    frames(1);
    nf::Scene& scene = engine.scene();
    Controllers* player = scene.findFirst<Controllers>();
    spiderScript* spider = scene.findFirst<spiderScript>();
    EnemyController* soldier = scene.findFirst<EnemyController>();
    ASSERT_TRUE(player && spider && soldier);
    // Only the soldier to be shot and the spider that bites take part.
    for (EnemyController* other : scene.findAll<EnemyController>())
        other->setEnabled(other == soldier);
    // Guards, other soldiers and other animals would add kills or damage of their own, and the
    // exact counts expected below would no longer hold.
    for (castleGarder* guard : scene.findAll<castleGarder>())
        guard->setEnabled(false);
    for (MeleeAnimal* animal : scene.findAll<MeleeAnimal>())
        animal->setEnabled(animal == spider);

    // The pistol held on the soldier's body until one hit kills it.
    soldier->health = 1;
    // The soldier may be gone once it is killed, so the loop tests this reference before each use.
    // `body` is a plain reference into the same soldier and is read only behind that test.
    nf::Ref<EnemyController> target = soldier;
    scene.findPath("thePlayer")->getComponent<recoilGun>()->setEnabled(false);
    nf::Transform& camera = scene.findPath("thePlayer/Main Camera")->transform();
    nf::Transform& body = soldier->transform().find("Hit Boxes/Body Box")->gameObject().transform();
    scene.findFirst<shotButton>()->Pressed = true;
    // Stops on the frame the ledger counts the kill, or gives up after 10 s so that a miss fails
    // the assertion below instead of hanging.
    for (int frame = 0; frame < 600 && GameLedger::of(player->ledger.kills, "soldiers") == 0;
         ++frame) {
        if (target) {
            const nf::Vec3 at = body.position();
            // The eye is put 4 units in front of the soldier and turned back along at - eye, which
            // is -4 times its forward. This is redone before each frame, so the aim follows a
            // soldier that moves or turns.
            const nf::Vec3 eye = at + target->transform().forward() * 4.0f;
            camera.setPositionAndRotation(eye, nf::lookRotation(at - eye));
        }
        frames(1);
    }
    // Released before the spider's part: a spider shot dead would neither bite nor leave the
    // spider kills at 0.
    scene.findFirst<shotButton>()->Pressed = false;
    ASSERT_EQ(GameLedger::of(player->ledger.kills, "soldiers"), 1) << "the soldier was not killed";

    // A spider beside the player, whose next bite is fatal.
    player->shieldBar = 0;
    player->healthBar = 1;
    // Put at the player's position instead of left to walk there, so the bite can come within the
    // 600 frames allowed.
    spider->agent->warp(player->transform().position());
    for (int frame = 0; frame < 600 && !player->needToDie; ++frame)
        frames(1);
    ASSERT_TRUE(player->needToDie) << "the spider never bit";

    // The death alone has not closed the game's record. Nobody chose the lobby or a restart, so
    // the one line comes from asking for the exit reports, and "left" is "exit".
    const auto lines = gameOverLines(nf::exitReports());
    ASSERT_EQ(lines.size(), 1u) << nf::exitReports();
    const auto& line = lines[0];
    EXPECT_EQ(keysOf(line), kKeys);
    EXPECT_EQ(line["died"], true);
    EXPECT_EQ(line["left"], "exit");
    EXPECT_GT(line["seconds"].get<double>(), 0);
    EXPECT_EQ(line["kills"],
              nlohmann::ordered_json::parse(R"({"soldiers":1,"guards":0,"spiders":0,"wolves":0})"));
    EXPECT_EQ(line["lastBlow"], "spiders");
    // A lower bound, since the player had 1 health left and the bite may be recorded as more than
    // that.
    EXPECT_GE(line["damage"]["spiders"].get<double>(), 1) << line;
    EXPECT_EQ(line["damage"]["soldiers"], 0) << line;
    EXPECT_EQ(line["damage"]["other"], 0) << line;
    const int paid = line["coins"]["soldiers"];
    EXPECT_GE(paid, 50) << "a soldier pays 50 to 199";
    EXPECT_LT(paid, 200);
    EXPECT_EQ(line["coins"]["spiders"], 0);
    EXPECT_EQ(line["coins"]["pickUps"], 0);
    EXPECT_EQ(line["coins"]["tripleCoins"], 0);
    // The pistol fires for as many frames as the kill takes, so its shots and hits have only a
    // lower bound, while a gun never used must show exactly 0.
    EXPECT_GE(line["guns"]["Glock-17"]["shots"].get<int>(), 1);
    EXPECT_GE(line["guns"]["Glock-17"]["hits"].get<int>(), 1);
    EXPECT_EQ(line["guns"]["AK-74"]["shots"], 0);
    EXPECT_EQ(line["guns"].size(), 7u) << "every gun of the table";
    EXPECT_EQ(line["gun"], "Glock-17");
    EXPECT_EQ(line["upgrades"]["Glock-17"], 1) << "a fresh install's level";
    // Holds because the loops above are capped: 1 + 600 + 600 frames are about 20 s, well short of
    // the 60.
    EXPECT_EQ(line["nightEvents"], 0) << "the first night event begins after 60 s";
}

// One way of ending a game: the `--call` arguments that bring it about, each starting with its
// frame, and the lines expected in printed order. lastBlow is a JSON value so that it can be null
// for a game in which nothing hit the player.
struct Ending {
    const char* what;
    std::vector<std::string> calls;
    // The lines printed, each as {died, left, lastBlow}.
    std::vector<std::tuple<bool, std::string, nlohmann::ordered_json>> lines;
};

TEST_F(GameOverLine, EachEndOfAGamePrintsOneLine) {
    // Damage dealt by a direct call has no enemy behind it, so the report puts it under "other".
    const std::string die = "20:thePlayer:Controllers.TakeDamage=250";
    // A restart ends one game and begins another, so that run prints two lines, the second for the
    // game still going when the frames run out. Going to the lobby begins no new game, so that run
    // prints one.
    const Ending endings[] = {
        {"a death, then the lobby",
         {die, "40:HUD:PauseMenuByMe.lobby"},
         {{true, "lobby", "other"}}},
        {"a restart, then the run's end",
         {"20:HUD:PauseMenuByMe.restart"},
         {{false, "restart", nullptr}, {false, "exit", nullptr}}},
        {"a death at the run's end", {die}, {{true, "exit", "other"}}},
    };
    // Must be set before run(), which starts its own game; the test above calls the installer
    // itself because it never goes through run().
    installServices = installGameOverReport;
    for (const Ending& ending : endings) {
        // 90 frames leave time after the latest call, at frame 40, for the change of scene to take
        // place.
        std::vector<std::string> args{"--scene", "1", "--frames", "90"};
        for (const std::string& call : ending.calls)
            args.insert(args.end(), {"--call", call});
        const auto lines = gameOverLines(run(args));
        // Fatal, because the loop below indexes ending.lines by the printed lines' count.
        ASSERT_EQ(lines.size(), ending.lines.size()) << ending.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& [died, left, lastBlow] = ending.lines[i];
            EXPECT_EQ(keysOf(lines[i]), kKeys) << ending.what;
            EXPECT_EQ(lines[i]["died"], died) << ending.what;
            EXPECT_EQ(lines[i]["left"], left) << ending.what;
            EXPECT_EQ(lines[i]["lastBlow"], lastBlow) << ending.what;
        }
        // The last line is enough here: a fatal call is recorded with its full 250, and a game
        // without one must show 0.
        const bool died = std::get<0>(ending.lines.back());
        EXPECT_EQ(lines.back()["damage"]["other"], died ? 250 : 0) << ending.what;
    }
}

} // namespace
