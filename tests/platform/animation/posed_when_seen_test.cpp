// Animators posed only when seen: two soldiers play the same parameters side by side, one posed
// on every frame and one that waits until a camera sees it or its pose is read; whenever the
// waiting one is posed, its bones are exactly where the other's are.
#include "animated_soldier.h"
#include "platform/animation/animation_world.h"
#include "platform/animation/animator.h"
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nf::testing {
namespace {

constexpr const char* kBones[] = {"Model",      "Model/Head", "Model/ArmL",
                                  "Model/ArmR", "Model/LegL", "Model/LegR"};

// "Soldier" posed on every frame, and "Unseen" beside it, posed only when seen, with a mesh
// renderer on its head (drawing alone does not make it posed on every frame).
nlohmann::json twinScene(const nlohmann::json& unseenHeadChild) {
    nlohmann::json scene = soldierScene();
    nlohmann::json unseen = scene["objects"][0];
    unseen["name"] = "Unseen";
    unseen["components"][0]["poseUnseen"] = false;
    unseen["children"][0]["children"][0]["children"] = nlohmann::json::array({unseenHeadChild});
    scene["objects"].push_back(unseen);
    return scene;
}

const nlohmann::json kFace = nlohmann::json::parse(
    R"({ "name": "Face", "components": [ { "type": "MeshRenderer", "mesh": "box" } ] })");

class PosedWhenSeenTest : public ::testing::Test {
protected:
    // Loads the twins (in place of the ones loaded before).
    void load(const nlohmann::json& unseenHeadChild = kFace) {
        for (GameObject* twin : {seen, unseen})
            if (twin)
                engine.scene().destroyImmediate(*twin);
        loadSceneJson(engine.scene(), twinScene(unseenHeadChild), "twins.json");
        seen = engine.scene().find("Soldier");
        unseen = engine.scene().find("Unseen");
        ASSERT_TRUE(seen && unseen);
    }
    void SetUp() override { load(); }

    Animator& animator(GameObject* o) { return *o->getComponent<Animator>(); }
    // The same change to both.
    void both(const std::function<void(Animator&)>& change) {
        change(animator(seen));
        change(animator(unseen));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    static std::vector<std::pair<Vec3, Quat>> poseOf(GameObject* root) {
        std::vector<std::pair<Vec3, Quat>> pose;
        for (const char* path : kBones) {
            const Transform& t = *root->transform().find(path);
            pose.emplace_back(t.localPosition(), t.localRotation());
        }
        return pose;
    }
    // Bit for bit: the waiting figure's pose is not an approximation.
    void expectPosedAlike() {
        const auto a = poseOf(seen), b = poseOf(unseen);
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i].first == b[i].first) << kBones[i] << " is elsewhere";
            EXPECT_TRUE(a[i].second == b[i].second) << kBones[i] << " is turned otherwise";
        }
    }

    Engine engine{platformSetup()};
    GameObject* seen = nullptr;
    GameObject* unseen = nullptr;
};

TEST_F(PosedWhenSeenTest, AWaitingFigureKeepsItsClockAndTakesTheExactPoseWhenRead) {
    struct Step {
        std::function<void(Animator&)> change;
        int frames;
    };
    const auto set = [](const char* name, int value) {
        return [=](Animator& a) { a.setInteger(name, value); };
    };
    const auto timeScale = [](float scale) {
        return [=](Animator&) { Time::setTimeScale(scale); };
    };
    const auto nothing = [](Animator&) {};
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // One after the other, each read at its end (some in the middle of a cross-fade, whose
    // start the waiting figure must take from the pose it was due then).
    const Case cases[] = {
        {"a long run", {{set("runParameter", 1), 37}}},
        {"a strike in the middle of a stride, read during its cross-fade",
         {{set("toClose", 1), 3}}},
        {"back to the run, disabled for a while",
         {{set("toClose", 0), 5},
          {[](Animator& a) { a.setEnabled(false); }, 10},
          {[](Animator& a) { a.setEnabled(true); }, 6}}},
        {"game time stopped, and a change of state while it stands",
         {{timeScale(0), 6}, {set("toClose", 1), 5}, {timeScale(1), 7}}},
        {"back to idle and still", {{set("toClose", 0), 3}, {set("runParameter", 0), 30}}},
        {"death in the middle of the run's cross-fade, read during its own",
         {{set("runParameter", 1), 2}, {set("Die", 1), 2}}},
        {"rebound while it waits, disabled, then enabled again",
         {{nothing, 9},
          {[](Animator& a) {
               a.setEnabled(false);
               a.rebind();
           },
           4},
          {[](Animator& a) { a.setEnabled(true); }, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Step& step : c.steps) {
            // A change of state comes in the first frame after the change of parameters, and
            // poses the bones to cross-fade from them; after that they wait.
            both(step.change);
            frames(1);
            const auto held = poseOf(unseen);
            const std::string state = animator(unseen).currentState();
            frames(step.frames - 1);
            if (animator(unseen).posePending() && animator(unseen).currentState() == state) {
                EXPECT_TRUE(poseOf(unseen) == held) << "the waiting bones moved on their own";
            }
        }
        EXPECT_EQ(animator(unseen).currentState(), animator(seen).currentState());
        EXPECT_EQ(animator(unseen).stateTime(), animator(seen).stateTime());
        poseWaitingAnimators(engine.scene());
        EXPECT_FALSE(animator(unseen).posePending());
        expectPosedAlike();
    }
}

TEST_F(PosedWhenSeenTest, BonesThatCarryAnythingButRenderersArePosedOnEveryFrame) {
    const nlohmann::json carried[] = {
        nlohmann::json::parse(
            R"({ "name": "Head Box", "components": [ { "type": "BoxCollider" } ] })"),
        nlohmann::json::parse(
            R"({ "name": "Voice", "components": [ { "type": "AudioSource" } ] })"),
        nlohmann::json::parse(R"({ "name": "Lens", "active": false,
                                   "components": [ { "type": "Camera" } ] })"),
    };
    for (const nlohmann::json& child : carried) {
        SCOPED_TRACE(child["name"].get<std::string>());
        load(child);
        both([](Animator& a) { a.setInteger("runParameter", 1); });
        frames(12);
        EXPECT_FALSE(animator(unseen).posePending());
        expectPosedAlike();
    }
}

TEST_F(PosedWhenSeenTest, ACameraPosesTheFiguresItSeesBeforeItDraws) {
    GameObject& eye = engine.scene().createObject("Eye");
    eye.transform().setPosition({0, 1.5f, -10}); // looking at both along +z
    eye.addComponent<Camera>();
    const std::unique_ptr<Renderer> renderer = makeHeadlessRenderer();
    const auto draw = [&] {
        renderer->renderScene(engine.scene(), engine.persistentScene(), 320, 180);
    };
    both([](Animator& a) { a.setInteger("runParameter", 1); });
    frames(9);
    ASSERT_TRUE(animator(unseen).posePending());
    draw();
    EXPECT_FALSE(animator(unseen).posePending());
    expectPosedAlike();

    eye.transform().setEulerAngles({0, 180, 0}); // its back to them
    frames(9);
    draw();
    EXPECT_TRUE(animator(unseen).posePending()) << "posed while out of view";

    // 13 m to the side, 10 m ahead: its origin is out of the view (which is 10.3 m wide each
    // side there), the reach of its limbs is not.
    eye.transform().setEulerAngles({0, 0, 0});
    unseen->transform().setPosition({13, 0, 0});
    frames(1);
    draw();
    EXPECT_FALSE(animator(unseen).posePending()) << "its sphere reaches into the view";

    // Inactive figures are not drawn: they wait.
    unseen->transform().setPosition({0, 0, 0});
    frames(3);
    for (GameObject* twin : {seen, unseen})
        twin->setActive(false);
    draw();
    EXPECT_TRUE(animator(unseen).posePending()) << "posed while inactive";
    for (GameObject* twin : {seen, unseen})
        twin->setActive(true);
    draw();
    EXPECT_FALSE(animator(unseen).posePending());
    expectPosedAlike();
}

TEST_F(PosedWhenSeenTest, NothingIsPosedAgainWhileGameTimeStandsStill) {
    both([](Animator& a) { a.setInteger("runParameter", 1); });
    frames(10);
    Time::setTimeScale(0);
    frames(1);
    std::vector<std::uint64_t> stamps;
    for (const char* path : kBones)
        stamps.push_back(seen->transform().find(path)->changeStamp());
    frames(30);
    for (size_t i = 0; i < stamps.size(); ++i)
        EXPECT_EQ(seen->transform().find(kBones[i])->changeStamp(), stamps[i])
            << kBones[i] << " was written while time stood still";
    Time::setTimeScale(1);
    frames(1);
    EXPECT_NE(seen->transform().find("Model/LegL")->changeStamp(), stamps[4]);
}

TEST_F(PosedWhenSeenTest, ARemovedWaitingFigureLeavesTheWaitingList) {
    both([](Animator& a) { a.setInteger("runParameter", 1); });
    frames(3);
    AnimationWorld& world = engine.scene().system<AnimationWorld>();
    ASSERT_EQ(world.waitingCount(), 1u);
    destroy(unseen);
    frames(1);
    EXPECT_EQ(world.waitingCount(), 0u);
    poseWaitingAnimators(engine.scene());
}

} // namespace
} // namespace nf::testing
