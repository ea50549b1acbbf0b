// The world fights back: a minute of a player who stands still, run headless through the
// shipped scene, read from the "game:" line of the --stats report. Standing still is not
// harmless for the enemies either: the crosshair fires the gun by itself at an enemy under it.
#include "enemies/Enemy.h"
#include "enemies/EnemyController.h"
#include "enemies/castleGarder.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "player/Controllers.h"
#include "shipped_run.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using WorldEnemies = nf::test::ShippedRun;

// The JSON of the report's "game: " line; null when there is none.
nlohmann::json gameLine(const std::string& output) {
    const std::string marker = "game: ";
    const auto at = output.find(marker);
    if (at == std::string::npos)
        return nullptr;
    const auto end = output.find('\n', at);
    return nlohmann::json::parse(output.substr(at + marker.size(), end - at - marker.size()));
}

TEST_F(WorldEnemies, EveryKindLivesInTheWorldAndAnIdlePlayerIsHurtWithinAMinute) {
    const std::string out = run({"--scene", "1", "--seconds", "60", "--seed", "1", "--stats"});
    ASSERT_EQ(exitCode, 0);
    const nlohmann::json game = gameLine(out);
    ASSERT_TRUE(game.is_object()) << out;
    for (const char* key :
         {"soldiers", "guards", "spiders", "wolves", "playerHealth", "playerShield", "playerDead",
          "kills", "coins", "gun", "magazine", "shots", "hits", "skeletonTime", "inCar"})
        EXPECT_TRUE(game.contains(key)) << "the game line lists " << key;
    for (const char* kind : {"soldiers", "guards", "spiders", "wolves"})
        EXPECT_GT(game[kind].get<int>(), 0) << kind << " in the world";
    const bool hurt = game["playerShield"].get<float>() < 100 ||
                      game["playerHealth"].get<float>() < 100 || game["playerDead"].get<bool>();
    EXPECT_TRUE(hurt) << out.substr(out.find("game: "));
    // Every kill came from the crosshair's own fire: no hits without shots, no kills without hits.
    EXPECT_LE(game["hits"].get<int>(), game["shots"].get<int>());
    EXPECT_TRUE(game["kills"].get<int>() == 0 || game["hits"].get<int>() > 0)
        << "a kill without a hit";
    EXPECT_FALSE(game["inCar"].get<bool>());
}

// A soldier and a castle guard, each 8 m in front of the player and facing it, held where they
// stand: their aimed shots reach the player's body, whatever collider of the body a ray meets.
template <class Shooter> float damageFromTenSecondsOfShooting() {
    nf::Engine engine{nf::platformSetup()};
    nf::loadSceneFile(engine.scene(), nf::test::kScenes / "world.json");
    engine.frame(1.0f / 60);
    Controllers* player = engine.scene().findFirst<Controllers>();
    Shooter* shooter = engine.scene().findFirst<Shooter>();
    if (!player || !shooter)
        return -1;
    const nf::Vec3 at = player->transform().position();
    nf::Vec3 ahead = player->transform().forward();
    ahead.y = 0;
    const nf::Vec3 post = at + glm::normalize(ahead) * 8.0f;
    if (auto* agent = shooter->template getComponent<nf::NavMeshAgent>())
        agent->setEnabled(false);
    const float before = player->healthBar + player->shieldBar;
    for (int frame = 0; frame < 600; ++frame) {
        shooter->transform().setPositionAndRotation(post, nf::lookRotation(at - post));
        engine.frame(1.0f / 60);
    }
    return before - (player->healthBar + player->shieldBar);
}

TEST_F(WorldEnemies, SoldiersAndGuardsShootThePlayer) {
    EXPECT_GT(damageFromTenSecondsOfShooting<EnemyController>(), 0) << "the soldier never hit";
    EXPECT_GT(damageFromTenSecondsOfShooting<castleGarder>(), 0) << "the guard never hit";
}

// Far from the player every enemy but the castle guards (who keep to their posts) roams: over
// three minutes of the shipped world, for several seeds, none stays within a metre of one place
// for a minute and a half while the player is more than 60 m away. Enemies placed on roofs or
// wall tops, or sent there from the ground, would stand for good. The player is kept alive, so
// that the game runs on.
TEST_F(WorldEnemies, NoEnemyFarFromThePlayerStandsStillForLong) {
    constexpr float kFrame = 1.0f / 60; // [Units: s]
    constexpr int kFramesPerLook = 60;  // a look each second
    constexpr int kLooks = 180;
    constexpr int kTooLong = 90; // [Units: looks]
    constexpr float kFar = 60;   // [Units: m]
    constexpr float kStill = 1;  // [Units: m]
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        nf::Engine engine{nf::platformSetup()};
        nf::loadSceneFile(engine.scene(), nf::test::kScenes / "world.json");
        nf::random().seed(seed);
        Controllers* player = engine.scene().findFirst<Controllers>();
        ASSERT_NE(player, nullptr);
        // Where each enemy stood still since, and from when; kept by object, so a replacement
        // starts afresh.
        struct Stand {
            nf::Ref<nf::GameObject> enemy;
            nf::Vec3 at;
            int since;
        };
        std::vector<Stand> stands;
        std::vector<std::string> stuck;
        for (int look = 0; look < kLooks; ++look) {
            for (int i = 0; i < kFramesPerLook; ++i) {
                engine.frame(kFrame);
                player->healthBar = player->shieldBar = Controllers::kFullBar;
            }
            const nf::Vec3 playerAt = player->transform().position();
            for (Enemy* enemy : engine.scene().findAll<Enemy>()) {
                if (dynamic_cast<castleGarder*>(enemy))
                    continue;
                const nf::Vec3 at = enemy->transform().position();
                auto stand = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) {
                    return s.enemy.get() == &enemy->gameObject();
                });
                if (stand == stands.end())
                    stand = stands.insert(stands.end(), {&enemy->gameObject(), at, look});
                if (glm::distance(at, stand->at) > kStill || glm::distance(at, playerAt) <= kFar) {
                    stand->at = at;
                    stand->since = look;
                } else if (look - stand->since == kTooLong) {
                    stuck.push_back(enemy->gameObject().name + " at " +
                                    ::testing::PrintToString(std::vector<float>{at.x, at.y, at.z}));
                }
            }
        }
        EXPECT_TRUE(stuck.empty()) << "seed " << seed << ": " << ::testing::PrintToString(stuck);
    }
}

} // namespace
