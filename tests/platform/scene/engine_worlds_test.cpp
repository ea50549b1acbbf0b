// One physics world and one navigation per engine: what is kept through a load lives in the
// same worlds as the loaded level, and systems step in their declared order.
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_scene.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

constexpr float kFrame = 0.02f; // [Units: s] one physics tick per frame

class EngineWorldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 1: a floor slab 40 m wide, its top at height 0.
        engine.setSceneSource([](int, Scene& level) {
            GameObject& floor = level.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
        });
    }
    GameObject& kept(const std::string& name, Vec3 position) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        dontDestroyOnLoad(o);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    Engine engine{platformSetup()};
};

TEST_F(EngineWorldsTest, AKeptBodyRestsOnTheLoadedLevelsFloor) {
    GameObject& crate = kept("Crate", {0, 2, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    engine.loadSceneNow(1);
    frames(150); // 3 s
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "a 1 m box on a floor at 0";
}

TEST_F(EngineWorldsTest, AKeptAgentWalksTheMeshBuiltWhileTheLevelLoads) {
    GameObject& walker = kept("Walker", {0, 0, 0});
    auto& agent = walker.addComponent<NavMeshAgent>();
    engine.systems().get<NavigationWorld>().cacheLargeMeshes = false;
    LogCapture log;
    engine.loadSceneNow(1);
    const bool builtWhileLoading =
        std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.starts_with("Navigation mesh: the scene \"Scene 1\" built");
        });
    EXPECT_TRUE(builtWhileLoading) << ::testing::PrintToString(log.lines());

    frames(1);
    ASSERT_TRUE(agent.setDestination({6, 0, 0}));
    frames(300);
    EXPECT_NEAR(walker.transform().position().x, 6, agent.stoppingDistance + 0.3f);
}

// A level of crates and walkers on the floor slab, then the plain floor level: with nothing
// physical kept the old level's worlds go at once; with a kept crate each part leaves alone.
// Either way only what is kept and the new floor are left, and bodies still land on it.
class LevelChangeTest : public EngineWorldsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelChangeTest, OnlyWhatIsKeptAndTheNewLevelAreLeftInTheWorlds) {
    engine.setSceneSource([](int index, Scene& level) {
        GameObject& floor = level.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().size = {40, 1, 40};
        for (int i = 0; index == 2 && i < 50; ++i) {
            GameObject& o = level.createObject("Crate");
            o.transform().setPosition(
                {static_cast<float>(i % 10) * 3 - 15, 0.5f, static_cast<float>(i / 10) * 3 - 7});
            o.addComponent<BoxCollider>();
            o.addComponent<Rigidbody>().isKinematic = true;
            o.addComponent<NavMeshAgent>();
        }
    });
    GameObject* crate = nullptr;
    if (GetParam()) {
        crate = &kept("Kept crate", {0, 3, 0});
        crate->addComponent<BoxCollider>();
        crate->addComponent<Rigidbody>();
    }
    PhysicsWorld& physics = engine.scene().system<PhysicsWorld>();
    NavigationWorld& navigation = engine.scene().system<NavigationWorld>();
    engine.loadSceneNow(2);
    frames(2);
    ASSERT_EQ(navigation.agentCount(), 50);
    ASSERT_EQ(physics.bullet().getNumCollisionObjects(), 51 + (crate ? 1 : 0));

    engine.loadSceneNow(1);
    EXPECT_EQ(navigation.agentCount(), 0);
    frames(100);
    EXPECT_EQ(physics.bullet().getNumCollisionObjects(), 1 + (crate ? 1 : 0));
    GameObject& ball = engine.scene().createObject("Falling crate");
    ball.transform().setPosition({5, 2, 5});
    ball.addComponent<BoxCollider>();
    ball.addComponent<Rigidbody>();
    frames(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "lands on the new floor";
    if (crate) {
        EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f) << "so does the kept one";
    }
}

INSTANTIATE_TEST_SUITE_P(KeptOrNot, LevelChangeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KeptCrate" : "NothingKept"; });

// Both orders of the same two objects: one with an agent, one with a body.
const char* const kAgentFirst = R"({"objects": [
    {"name": "Walker", "components": [{"type": "NavMeshAgent"}]},
    {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]})";
const char* const kBodyFirst = R"({"objects": [
    {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
    {"name": "Walker", "components": [{"type": "NavMeshAgent"}]}]})";

class SystemOrderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SystemOrderTest, PhysicsStepsBeforeNavigationWhateverTheSceneFileNamesFirst) {
    // Navigation named first, too: the stages decide.
    Engine engine{EngineSetup()
                      .componentTypes(registeredComponentTypes())
                      .system<NavigationWorld>()
                      .system<PhysicsWorld>()};
    loadSceneJson(engine.scene(), nlohmann::json::parse(GetParam()), "order.json");
    const std::vector<SceneSystem*>& order = engine.systems().byStage();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(dynamic_cast<PhysicsWorld*>(order[0]), nullptr);
    EXPECT_NE(dynamic_cast<NavigationWorld*>(order[1]), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SystemOrderTest, ::testing::Values(kAgentFirst, kBodyFirst));

// An engine has the systems its setup names, in every scene it makes, and no others: a lookup of
// another kind is refused with its name, never answered with a system made there and then.
TEST(EngineSystems, AKindTheSetupDoesNotNameIsRefusedWithItsName) {
    Engine engine{EngineSetup().system<PhysicsWorld>().system<AudioScene>()};
    engine.resetScene("Level");
    for (Scene* scene : {&engine.scene(), &engine.persistentScene()}) {
        EXPECT_EQ(&scene->system<PhysicsWorld>(), &engine.systems().get<PhysicsWorld>());
        EXPECT_NE(scene->findSystem<AudioScene>(), nullptr) << scene->name();
        EXPECT_EQ(scene->findSystem<NavigationWorld>(), nullptr) << scene->name();
    }
    EXPECT_NE(&engine.scene().system<AudioScene>(), &engine.persistentScene().system<AudioScene>());
    try {
        engine.scene().system<NavigationWorld>();
        ADD_FAILURE() << "a navigation was made on first use";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "there is no nf::NavigationWorld for the scene \"Level\": an engine "
                               "has the systems its EngineSetup names");
    }
    EXPECT_EQ(engine.scene().findSystem<NavigationWorld>(), nullptr);
    EXPECT_THROW(Engine(EngineSetup().system<PhysicsWorld>().system<PhysicsWorld>()),
                 std::logic_error)
        << "one world of a kind per engine";
}

} // namespace
} // namespace nf::testing
