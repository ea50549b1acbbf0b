/*
 * Runs agents on small box-built levels and checks where they end up, frame by frame, through a
 * real engine. A test lays out static colliders, adds agents, gives them destinations and then
 * steps frames of kTick, 0.02 s each, so 50 ticks are one second. The mesh is not built when
 * colliders are added but when something first needs it outside a frame, so geometry and build
 * settings have to be in place before the first destination or mesh query. Later tests cover that
 * timing, crowds of agents and loading from JSON.
 */
#include "nav_fixture.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_settings.h"
#include "platform/reflect/scene_loader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

// A square yard, 15 m each way from the origin, with a wall across it from the west side to
// x = 6: walking from south to north of the wall means going round its east end.
class WalledYard : public NavigationTest, public ::testing::WithParamInterface<int> {
protected:
    // The base turns the mesh cache off first. The tile size must be set before anything asks for
    // the mesh, or the mesh would not be cut the way the parameter says.
    void SetUp() override {
        NavigationTest::SetUp();
        nav().buildSettings.tileSize = GetParam();
        ground(15);
        solid("Wall", kWallMin, kWallMax);
    }
    // Compares only x and z, so height plays no part. A positive margin widens the wall on all
    // four sides.
    static bool inWall(Vec3 p, float margin) {
        return p.x > kWallMin.x - margin && p.x < kWallMax.x + margin &&
               p.z > kWallMin.z - margin && p.z < kWallMax.z + margin;
    }
    static constexpr Vec3 kWallMin{-15, 0, -0.5f}, kWallMax{6, 2, 0.5f};
};

TEST_P(WalledYard, AgentWalksRoundTheWallAndStopsWithinStoppingDistance) {
    NavMeshAgent& a = agent({-5, 0, -8});
    a.stoppingDistance = 1;
    const Vec3 goal{-5, 0, 8};
    ASSERT_TRUE(a.setDestination(goal));
    EXPECT_TRUE(a.hasPath());
    ticks(1); // the path is planned in the tick
    // The straight line is 16 m, so the path must exceed 26 m. Round the corners at x = 6 it is
    // two legs of about 13.3 m plus the 1 m thickness of the wall, some 27.6 m, before keeping
    // clear by the agent's radius.
    EXPECT_GT(a.remainingDistance(), glm::distance(Vec3(-5, 0, -8), goal) + 10)
        << "the way round the wall is longer than the straight line";
    float eastmost = -100;
    int n = 0;
    while (a.hasPath() && n < 1500) {
        engine.frame(kTick);
        ++n;
        const Vec3 p = a.transform().position();
        // Tests the agent's centre, which has to stay at least half a radius outside the wall.
        ASSERT_FALSE(inWall(p, a.radius * 0.5f)) << "through the wall at tick " << n;
        eastmost = std::max(eastmost, p.x);
    }
    EXPECT_FALSE(a.hasPath()) << "still walking after " << n << " ticks";
    EXPECT_GT(eastmost, kWallMax.x) << "went round the east end";
    // The path is dropped on arrival while the agent may still be moving, so it gets a second to
    // brake before its place and speed are checked.
    ticks(50); // brakes to a stand
    EXPECT_LE(glm::distance(a.transform().position(), goal), a.stoppingDistance);
    EXPECT_NEAR(a.transform().position().y, 0, 0.3f);
    EXPECT_LT(glm::length(a.velocity()), 0.05f);
    EXPECT_EQ(a.remainingDistance(), 0);
}

TEST_P(WalledYard, ResetPathStopsTheAgentWhereItIs) {
    NavMeshAgent& a = agent({-5, 0, -8});
    ASSERT_TRUE(a.setDestination({-5, 0, 8}));
    ticks(30);
    EXPECT_TRUE(a.hasPath());
    EXPECT_GT(glm::length(a.velocity()), 1);
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    // hasPath turns false at once, but the speed has to be braked off; only after this second must
    // the position hold still.
    ticks(50);
    const Vec3 stoppedAt = a.transform().position();
    ticks(20);
    EXPECT_LT(glm::distance(a.transform().position(), stoppedAt), 0.01f);
    EXPECT_LT(glm::distance(stoppedAt, Vec3(-5, 0, -8)), 8) << "stopped on the way";
}

INSTANTIATE_TEST_SUITE_P(SoloAndTiled, WalledYard, ::testing::Values(128, 24),
                         [](const auto& info) {
                             return info.param == 128 ? std::string("OneTile")
                                                      : std::string("Tiles");
                         });

TEST_F(NavigationTest, DestinationOffTheMeshSnapsNearbyAndFailsFarAway) {
    ground(10);
    solid("Post", {-0.5f, 0, -0.5f}, {0.5f, 1.5f, 0.5f}); // too narrow on top to stand on
    NavMeshAgent& a = agent({-8, 0, -8});
    ASSERT_TRUE(a.setDestination({0, 0.5f, 0})) << "inside the post";
    const Vec3 snapped = a.destination();
    // The larger of the two offsets is over 0.5 exactly when the point lies outside the post's
    // square footprint: (0.9, 0.2) is outside, (0.4, 0.2) is not.
    EXPECT_GT(std::max(std::abs(snapped.x), std::abs(snapped.z)), 0.5f) << "beside the post";
    EXPECT_NEAR(snapped.y, 0, 0.3f);

    // 90 m beyond the ground's edge on both axes. A refused destination must leave the earlier one
    // and its path untouched.
    EXPECT_FALSE(a.setDestination({100, 0, 100}));
    EXPECT_TRUE(a.hasPath()) << "the old path stays";
    EXPECT_EQ(a.destination(), snapped);
}

// A block too tall to climb, its top walkable but out of reach: sent there, an agent walks to
// the block's foot, the end of a path that cannot reach, and has arrived; its next destination
// takes it away.
TEST_F(NavigationTest, AgentSentOntoAnIslandArrivesAtItsFoot) {
    ground(15);
    solid("Block", {-3, 0, -3}, {3, 4, 3});
    NavMeshAgent& a = agent({-10, 0, -10});
    ASSERT_TRUE(a.setDestination({0, 4, 0}));
    EXPECT_NEAR(a.destination().y, 4, 0.3f) << "on the block's top";
    // This local hides the fixture's ticks() for the rest of the test, so frames are stepped
    // through walk() here.
    const int ticks = walk(a);
    EXPECT_FALSE(a.hasPath()) << "still on its way after " << ticks << " ticks";
    const Vec3 foot = a.transform().position();
    EXPECT_NEAR(foot.y, 0, 0.3f);
    EXPECT_LT(std::max(std::abs(foot.x), std::abs(foot.z)), 3 + a.radius + 1.5f)
        << "at the block's side";
    EXPECT_EQ(a.remainingDistance(), 0);

    ASSERT_TRUE(a.setDestination({10, 0, 10}));
    walk(a);
    EXPECT_LT(glm::distance(a.transform().position(), Vec3(10, 0, 10)), 0.5f);
}

TEST_F(NavigationTest, AgentsOnInactiveObjectsTakeNoPart) {
    ground(10);
    NavMeshAgent& a = agent({0, 0, 0});
    a.gameObject().setActive(false);
    EXPECT_EQ(nav().agentCount(), 0);
    // An inactive agent is not counted by the navigation world and refuses destinations; the calls
    // after reactivation work again without adding a new component.
    EXPECT_FALSE(a.setDestination({5, 0, 5}));
    ticks(5);
    EXPECT_FALSE(a.isOnNavMesh());

    a.gameObject().setActive(true);
    EXPECT_EQ(nav().agentCount(), 1);
    EXPECT_TRUE(a.setDestination({5, 0, 5}));
    EXPECT_TRUE(a.isOnNavMesh());
    a.gameObject().setActive(false);
    EXPECT_FALSE(a.hasPath()) << "a disabled agent drops its path";
    EXPECT_EQ(nav().agentCount(), 0);
}

TEST_F(NavigationTest, AgentFollowsItsObjectWhenOtherCodeMovesIt) {
    ground(15);
    NavMeshAgent& a = agent({-10, 0, 0});
    ASSERT_TRUE(a.setDestination({10, 0, 0}));
    ticks(10);
    // Dropped from above far away: put on the ground there, still heading for its goal.
    a.transform().setPosition({0, 3, -10});
    ticks(1);
    EXPECT_NEAR(a.transform().position().y, 0, 0.3f);
    EXPECT_TRUE(a.hasPath());
    walk(a);
    EXPECT_LT(glm::distance(a.transform().position(), Vec3(10, 0, 0)), 0.5f);

    // Pushed over the edge of the ground: followed, but only as far as the mesh goes.
    a.transform().setPosition({14.8f, 0, 0});
    // The ground ends at x = 15 but the mesh stops short of it, so the agent is pulled back from
    // 14.8 to the mesh's edge, somewhere between 13.5 and 14.6.
    ticks(1);
    EXPECT_LT(a.transform().position().x, 14.6f);
    EXPECT_GT(a.transform().position().x, 13.5f);

    EXPECT_TRUE(a.warp({-3, 0, 3}));
    const Vec3 warped = a.transform().position();
    // Height is left out of this comparison and checked on its own, since the mesh need not lie
    // exactly at 0.
    EXPECT_LT(glm::distance(Vec2(warped.x, warped.z), Vec2(-3, 3)), 0.01f);
    EXPECT_NEAR(warped.y, 0, 0.2f);
    // A warp to a point with no mesh near it fails and must not move the agent.
    EXPECT_FALSE(a.warp({80, 0, 0}));
    EXPECT_EQ(a.transform().position(), warped);
}

TEST_F(NavigationTest, AgentTurnsToFaceWhereItGoes) {
    ground(15);
    NavMeshAgent& a = agent({0, 0, -10});
    a.transform().setEulerAngles({0, 180, 0}); // facing back, away from the goal
    a.angularSpeed = 180;
    ASSERT_TRUE(a.setDestination({0, 0, 10}));
    // Ten ticks are 0.2 s, enough for 36 degrees at 180 degrees a second: from 180 down to about
    // 144, well under the limit of 170.
    ticks(10);
    EXPECT_LT(angleBetween(a.transform().forward(), kForward), 170) << "turning";
    // With these, 1.4 s have passed, enough for 252 degrees, so the half turn is complete.
    ticks(60);
    EXPECT_LT(angleBetween(a.transform().forward(), kForward), 5);
    EXPECT_NEAR(a.transform().up().y, 1, 1e-4f) << "stays upright";
}

TEST_F(NavigationTest, AgentGivenAMovingTargetEveryTickCatchesUp) {
    ground(15);
    NavMeshAgent& chaser = agent({-10, 0, -10});
    chaser.speed = 5;
    float closest = 100;
    for (int i = 0; i < 500; ++i) {
        // The quarry walks a circle at 2 m/s, slower than the chaser.
        const float angle = 2.0f * static_cast<float>(i) * kTick / 8;
        // At 2 m/s on a circle of radius 8 the angle grows by 0.25 radians a second, so the 10 s
        // of the loop cover 2.5 radians, or 20 m of arc.
        const Vec3 quarry{8 * std::cos(angle), 0, 8 * std::sin(angle)};
        ASSERT_TRUE(chaser.setDestination(quarry));
        engine.frame(kTick);
        // The first 5 s are for closing the gap of about 20 m; only the ticks after that count.
        if (i > 250)
            closest = std::min(closest, glm::distance(chaser.transform().position(), quarry));
    }
    EXPECT_LT(closest, 1);
}

TEST_F(NavigationTest, TwoAgentsPassEachOtherWithoutOverlapping) {
    ground(15);
    NavMeshAgent& a = agent({0, 0, -8}, "A");
    NavMeshAgent& b = agent({0.2f, 0, 8}, "B");
    ASSERT_TRUE(a.setDestination({0, 0, 8}));
    ASSERT_TRUE(b.setDestination({0.2f, 0, -8}));
    float closest = 100;
    for (int i = 0; i < 400; ++i) {
        engine.frame(kTick);
        closest =
            std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
    }
    // The centres may come as near as 0.8 of the two radii added together, which leaves some room
    // for brushing past.
    EXPECT_GT(closest, (a.radius + b.radius) * 0.8f);
    EXPECT_GT(a.transform().position().z, 6);
    EXPECT_LT(b.transform().position().z, -6);
}

TEST_F(NavigationTest, SceneWithoutStaticGeometrySaysSoOnce) {
    LogCapture log;
    NavMeshAgent& a = agent({0, 0, 0});
    EXPECT_FALSE(a.setDestination({1, 0, 1}));
    // The destination, these ticks and the triangulation query below all run without a mesh, yet
    // the message may appear only once. The capture has to exist before the agent, or an early
    // message would be missed.
    ticks(3);
    EXPECT_TRUE(nav().triangulation().indices.empty());
    EXPECT_EQ(
        log.count("Navigation mesh: the scene \"Untitled\" has no static colliders to walk on"), 1);
}

TEST_F(NavigationTest, ManyAgentsLeaveAndThoseLeftStillWalk) {
    ground(30);
    ASSERT_NE(nav().mesh(), nullptr) << "made before the agents come, as a load makes it";
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 400; ++i)
        agents.push_back(
            &agent({static_cast<float>(i % 20) * 2 - 19, 0, static_cast<float>(i / 20) * 2 - 19}));
    ticks(1);
    // Agents stand 2 m apart in 20 rows of 20. Keeping every index with remainder 3 leaves 3, 11,
    // 19 and so on up to 395, which is 400 / 8 = 50 agents. The other pointers in the list are
    // dead from here on, so only indices with that remainder may be used, as 3 and 11 are below.
    for (size_t i = 0; i < agents.size(); ++i)
        if (i % 8 != 3)
            destroy(&agents[i]->gameObject());
    ticks(1);
    EXPECT_EQ(nav().agentCount(), 50);
    NavMeshAgent& kept = *agents[3];
    const Vec3 start = kept.transform().position();
    const Vec3 idle = agents[11]->transform().position();
    ASSERT_TRUE(kept.setDestination(start + Vec3(1, 0, 1)));
    walk(kept);
    EXPECT_LE(glm::distance(kept.transform().position(), start + Vec3(1, 0, 1)), 0.6f);
    EXPECT_LE(glm::distance(agents[11]->transform().position(), idle), 0.01f)
        << "an agent without a destination stays";
}

// Puts an agent into the scene from inside a frame, as a spawner does.
class AgentSpawner : public Component {
public:
    void update() override {
        // Runs every frame, so the pointer also serves as the mark that the one agent has been
        // made.
        if (!spawned)
            spawned = &gameObject().scene().createObject("Late").addComponent<NavMeshAgent>();
    }
    NavMeshAgent* spawned = nullptr;
};

TEST_F(NavigationTest, AgentArrivingDuringAFrameWithoutAMeshWaitsAndNothingIsBuiltInTheFrame) {
    ground(10);
    auto& spawner = object("Spawner", {0, 0, 0}).addComponent<AgentSpawner>();
    LogCapture log;
    // Nothing asked for the mesh before these frames, so the agent arrives without one. Five
    // frames pass, but the message that agents are waiting must appear once, not once a frame.
    ticks(5);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_FALSE(spawner.spawned->isOnNavMesh());
    EXPECT_EQ(log.count("Navigation mesh: the scene \"Untitled\" has none, and none is built "
                        "during a frame; its agents wait without one"),
              1);
    const bool built = std::any_of(log.lines().begin(), log.lines().end(), [](const auto& line) {
        return line.find(" built, ") != std::string::npos;
    });
    EXPECT_FALSE(built) << ::testing::PrintToString(log.lines());

    ASSERT_NE(nav().mesh(), nullptr) << "outside a frame the mesh is made";
    // Having a mesh is not enough by itself: the waiting agent is put on it during the next tick.
    ticks(1);
    EXPECT_TRUE(spawner.spawned->isOnNavMesh());
}

// Takes the triangulation when it wakes, as a scene's random-point service does.
class TriangulationTaker : public Component {
public:
    void awake() override {
        taken = gameObject().scene().system<NavigationWorld>().triangulation().triangleCount();
    }
    // Starts at -1 to tell an awake that never ran from one that found no triangles.
    int taken = -1;
};

TEST_F(NavigationTest, MeshIsBuiltWhenFirstNeededFromTheWholeLoadingScene) {
    // The walker is listed before the ground, so a mesh built as soon as the agent appears would
    // have nothing to stand on. The build has to wait until the whole scene is read, with the
    // settings object's radius and tile size included.
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "Settings", "components": [{"type": "NavMeshSettings", "agentRadius": 0.3,
                                             "tileSize": 64}]},
        {"name": "Walker", "position": [-3, 0, -3], "components": [{"type": "NavMeshAgent",
            "speed": 5, "stoppingDistance": 0.5, "radius": 0.3}]},
        {"name": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [12, 1, 12]}]}
    ]})"),
                  "yard.json");
    auto& taker = engine.scene().createObject("Taker").addComponent<TriangulationTaker>();
    EXPECT_GT(taker.taken, 0);
    auto* walker = engine.scene().find("Walker")->getComponent<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->speed, 5);
    EXPECT_EQ(walker->stoppingDistance, 0.5f);
    for (Vec3 v : nav().triangulation().vertices)
        EXPECT_LE(std::abs(v.x), 6 - 0.3f + 0.35f) << "eroded by the settings' radius";
    ASSERT_TRUE(walker->setDestination({3, 0, 3}));
    walk(*walker);
    // The limit is the walker's own stoppingDistance from the JSON.
    EXPECT_LE(glm::distance(walker->transform().position(), Vec3(3, 0, 3)), 0.5f);
}

} // namespace
} // namespace nf::testing
