// One physics world and one navigation per engine: what is kept through a load lives in the
// same worlds as the loaded level, and systems step in their declared order.
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"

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
    Engine engine;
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

// Both orders of the same two objects: one with an agent, one with a body.
const char* const kAgentFirst = R"({"objects": [
    {"name": "Walker", "components": [{"type": "NavMeshAgent"}]},
    {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]})";
const char* const kBodyFirst = R"({"objects": [
    {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
    {"name": "Walker", "components": [{"type": "NavMeshAgent"}]}]})";

class SystemOrderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SystemOrderTest, PhysicsStepsBeforeNavigationWhateverTheSceneFileNamesFirst) {
    Engine engine;
    loadSceneJson(engine.scene(), nlohmann::json::parse(GetParam()), "order.json");
    const std::vector<SceneSystem*>& order = engine.systems().byStage();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(dynamic_cast<PhysicsWorld*>(order[0]), nullptr);
    EXPECT_NE(dynamic_cast<NavigationWorld*>(order[1]), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SystemOrderTest, ::testing::Values(kAgentFirst, kBodyFirst));

} // namespace
} // namespace nf::testing
