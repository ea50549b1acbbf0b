/*
 * Plays the box soldier's controller in fixed frames and checks the states, the clock and the
 * bones that come out. The fixture loads a new scene for each of its tests; a test sets
 * parameters, steps frames and then reads the animator or the bone transforms, since a parameter
 * shows in the state only after a frame. The last two tests load altered controller data
 * themselves, to check the error messages and the warning for a bone that is not there.
 */
#include "animated_soldier.h"
#include "platform/animation/animator.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so the tests use the animator
    // without checking it again.
    void SetUp() override {
        loadSceneJson(engine.scene(), soldierScene(), "soldier.json");
        soldier = engine.scene().find("Soldier");
        animator = soldier->getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
    }
    // The path starts below the soldier, as in "Model/LegL", and must name a bone of
    // soldierScene(), because the result is dereferenced unchecked.
    Transform& bone(const std::string& path) { return *soldier->transform().find(path); }
    // Each frame is 0.02 s, so 5 frames last as long as the controller's 0.1 s cross-fade.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Every bone's local pose, to compare poses.
    std::vector<std::pair<Vec3, Quat>> poseOf(GameObject& root) {
        // Poses are local and leave out the root, so figures standing in different places can be
        // compared.
        std::vector<std::pair<Vec3, Quat>> pose;
        for (const char* path :
             {"Model", "Model/Head", "Model/ArmL", "Model/ArmR", "Model/LegL", "Model/LegR"}) {
            const Transform& t = *root.transform().find(path);
            pose.emplace_back(t.localPosition(), t.localRotation());
        }
        return pose;
    }
    static void expectSamePose(const std::vector<std::pair<Vec3, Quat>>& a,
                               const std::vector<std::pair<Vec3, Quat>>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            // Rotations are compared by the angle between them in degrees, not by components, as q
            // and -q are the same rotation.
            EXPECT_LT(glm::distance(a[i].first, b[i].first), 1e-5f) << "bone " << i;
            EXPECT_LT(angleBetween(a[i].second, b[i].second), 0.1f) << "bone " << i;
        }
    }

    Engine engine{platformSetup()};
    GameObject* soldier = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTheStates) {
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setInteger("runParameter", 1);
    EXPECT_EQ(animator->getInteger("runParameter"), 1);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Run");
    animator->setInteger("toClose", 1);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Strike");
    animator->setInteger("toClose", 0);
    animator->setInteger("runParameter", 0);
    // Strike has no transition to Idle. The first frame goes to Run because toClose is 0, the
    // second to Idle because runParameter is no longer 1.
    frames(2);
    EXPECT_EQ(animator->currentState(), "Idle") << "back through Run";
    animator->setBool("atk", true);
    EXPECT_TRUE(animator->getBool("atk"));
    frames(1);
    EXPECT_EQ(animator->currentState(), "Bite");
    animator->setInteger("Die", 1);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Dead") << "from any state";
    // Die is still 1, so the condition of the transition to Dead still holds. Entering again on
    // each frame would keep the state time near 0, while five more frames bring it just past 0.1
    // s.
    frames(5);
    EXPECT_EQ(animator->currentState(), "Dead") << "not entered again";
    EXPECT_LT(animator->stateTime(), 0.2f);
    EXPECT_GT(animator->stateTime(), 0.1f);
}

TEST_F(AnimatorTest, RunCycleSwingsLegsAndArmsInOppositePairs) {
    animator->setInteger("runParameter", 1);
    frames(10); // past the cross-fade, a third of the way into a 0.6 s stride
    const float legL = bone("Model/LegL").localEulerAngles().x;
    const float legR = bone("Model/LegR").localEulerAngles().x;
    // Brings angles from 0 to 360 into a signed range, so 350 becomes -10 and a swing back can be
    // compared with a swing forward.
    const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    EXPECT_GT(std::abs(signedAngle(legL)), 10);
    EXPECT_NEAR(signedAngle(legL), -signedAngle(legR), 1);
    const float armL = signedAngle(bone("Model/ArmL").localEulerAngles().x);
    // A negative product means that the two angles have opposite signs.
    EXPECT_LT(armL * signedAngle(legL), 0) << "each arm swings against its leg";
    const Vec3 before = bone("Model/LegL").localEulerAngles();
    // 15 frames are 0.3 s of the 0.6 s stride. A leg more than 10 degrees to one side should then
    // be about as far to the other, hence a difference of more than 20.
    frames(15); // half a stride later
    EXPECT_GT(
        std::abs(signedAngle(bone("Model/LegL").localEulerAngles().x) - signedAngle(before.x)), 20);
}

TEST_F(AnimatorTest, ChangeOfStateCrossFadesBriefly) {
    animator->setInteger("runParameter", 1);
    // 0.2 s is twice the blend time, so the fade from Idle is over and the pose kept here is
    // purely the run's.
    frames(10);
    const Quat running = bone("Model/LegL").localRotation();
    animator->setInteger("Die", 1);
    frames(1);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_LT(angleBetween(bone("Model/LegL").localRotation(), running), 10)
        << "still close to the running pose";
    // Six frames since the change make 0.12 s, just past the 0.1 s blend.
    frames(5);
    EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorTest, DeathPlaysOnceAndLeavesTheBodyLyingDown) {
    animator->setInteger("Die", 1);
    // 0.2 s of the 0.5 s clip; the next 20 frames bring it to 0.6 s.
    frames(10);
    EXPECT_FALSE(animator->isStateFinished());
    frames(20); // past 0.5 s
    EXPECT_TRUE(animator->isStateFinished());
    const Transform& body = bone("Model");
    // The height of the up vector is 1 for a standing body and 0 for one lying flat.
    EXPECT_NEAR(body.up().y, 0, 0.02f) << "lying on the ground";
    EXPECT_LT(bone("Model/Head").position().y, 0.3f) << "head down at ground level";
    const auto lying = poseOf(*soldier);
    // Another 0.4 s must change nothing: a finished death neither starts over nor drifts.
    frames(20);
    expectSamePose(poseOf(*soldier), lying);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator->setInteger("runParameter", 1);
    // 0.14 s is past the cross-fade and in the middle of a stride, where any further playing would
    // move the limbs.
    frames(7);
    animator->setEnabled(false);
    const auto held = poseOf(*soldier);
    const float time = animator->stateTime();
    frames(20);
    expectSamePose(poseOf(*soldier), held);
    EXPECT_EQ(animator->stateTime(), time);
    animator->setEnabled(true);
    // Three frames are only 0.06 s, so a clock that started again from 0 would still be behind the
    // held time. Passing it shows that the state went on from where it stopped.
    frames(3);
    EXPECT_GT(animator->stateTime(), time);
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultStatePoseAndParameters) {
    // Taken before the first frame, while the bones still stand as the scene data placed them.
    const auto rest = poseOf(*soldier);
    animator->setInteger("runParameter", 1);
    animator->setInteger("Die", 1);
    frames(40);
    EXPECT_EQ(animator->currentState(), "Dead");
    animator->setEnabled(false);
    // No frame runs between this call and the checks, so rebind() must restore everything by
    // itself, and on a disabled animator too.
    animator->rebind();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->stateTime(), 0);
    EXPECT_EQ(animator->getInteger("Die"), 0);
    EXPECT_EQ(animator->getInteger("runParameter"), 0);
    expectSamePose(poseOf(*soldier), rest);
}

TEST_F(AnimatorTest, CopyOfAFallenFigureStandsInTheOriginalsRestPose) {
    const auto rest = poseOf(*soldier);
    animator->setInteger("Die", 1);
    frames(40);
    // The original's bones are lying down at this moment, so the copy must get its standing pose
    // from the rest pose the original keeps, not from the bones as they are.
    GameObject& copy = instantiate(*soldier, {5, 0, 0}, kIdentityRotation);
    expectSamePose(poseOf(copy), rest);
    auto* copied = copy.getComponent<Animator>();
    EXPECT_EQ(copied->currentState(), "Idle");
    EXPECT_EQ(copied->getInteger("Die"), 0);
    // Rebinding goes back to the copy's own rest pose, which shows that it did not take the fallen
    // one for it.
    copied->rebind();
    expectSamePose(poseOf(copy), rest);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsIgnoredWithOneWarning) {
    LogCapture log;
    animator->setInteger("speed", 3);
    // The same wrong name a second time must not add to the log, or game code that sets it on
    // every frame would flood it.
    animator->setInteger("speed", 4);
    EXPECT_EQ(animator->getInteger("speed"), 0);
    // The parameter exists but is a bool; the 1 is dropped, not turned into true.
    animator->setInteger("atk", 1);
    EXPECT_FALSE(animator->getBool("atk"));
    EXPECT_EQ(log.count("Animator on \"Soldier\": parameter \"speed\" does not exist"), 1);
    EXPECT_EQ(log.count("Animator on \"Soldier\": parameter \"atk\" is not an integer"), 1);
}

TEST(AnimatorDataTest, BadControllerDataNamesTheFileAndTheField) {
    struct Case {
        const char* pointer; // JSON pointer of the value replaced
        const char* value;
        const char* expected; // in the message
    };
    // Indices count from 0, so transition 5 is the one from Idle to Bite, whose bool parameter
    // makes the number 1 a wrong type. The last two messages name the field within its component,
    // the others by the full path from the root of the data.
    const Case cases[] = {
        {"/assets/animators/Soldier/states/1/clip", R"("swim")",
         R"(field "assets/animators/Soldier/states/1/clip": unknown clip)"},
        {"/assets/animators/Soldier/states/2/length", "0",
         R"(field "assets/animators/Soldier/states/2/length": must be more than 0)"},
        {"/assets/animators/Soldier/transitions/1/to", R"("Running")",
         R"(field "assets/animators/Soldier/transitions/1/to": no state named "Running")"},
        {"/assets/animators/Soldier/transitions/0/when/0/param", R"("Dei")",
         R"(field "assets/animators/Soldier/transitions/0/when/0/param": no parameter named "Dei")"},
        {"/assets/animators/Soldier/transitions/5/when/0/is", "1",
         R"(field "assets/animators/Soldier/transitions/5/when/0/is": expected true or false)"},
        {"/assets/animators/Soldier/bones/tail", R"("Model/Tail")",
         R"(field "assets/animators/Soldier/bones/tail": unknown bone role)"},
        {"/assets/animators/Soldier/parameters/runParameter", "1.5",
         R"(field "assets/animators/Soldier/parameters/runParameter": expected true, false or a whole number)"},
        {"/assets/animators/Soldier/states/0/speed", "2",
         R"(field "assets/animators/Soldier/states/0": unknown key "speed")"},
        {"/objects/0/components/0/controller", R"("Soldat")",
         R"(field "controller": no asset named "Soldat")"},
        {"/objects/0/components/0/restPose", "[]",
         R"(field "restPose": the rest pose is taken by the animator)"},
    };
    for (const Case& c : cases) {
        nlohmann::json data = soldierScene();
        // Writing through a JSON pointer adds a key that is missing, which is how the cases for
        // "tail", "speed" and "restPose" put in fields the scene does not have.
        data[nlohmann::json::json_pointer(c.pointer)] = nlohmann::json::parse(c.value);
        Engine engine{platformSetup()};
        try {
            loadSceneJson(engine.scene(), data, "soldier.json");
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.pointer;
        } catch (const SceneError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("soldier.json: ")) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(AnimatorDataTest, MissingBoneIsWarnedAndTheOthersStillMove) {
    nlohmann::json data = soldierScene();
    data["assets"]["animators"]["Soldier"]["bones"]["head"] = "Model/Helmet";
    Engine engine{platformSetup()};
    // Capturing starts before the load, because the warning is written while the scene loads.
    LogCapture log;
    loadSceneJson(engine.scene(), data, "soldier.json");
    EXPECT_TRUE(log.has("Animator on \"Soldier\": no child \"Model/Helmet\""));
    auto* animator = engine.scene().find("Soldier")->getComponent<Animator>();
    animator->setInteger("runParameter", 1);
    for (int i = 0; i < 10; ++i)
        engine.frame(kFrame);
    // The left leg has no rotation in the scene data, so its angle from the identity is the swing
    // alone. The right arm rests at 5 degrees and would not show this.
    EXPECT_GT(
        angleBetween(engine.scene().findPath("Soldier/Model/LegL")->transform().localRotation(),
                     kIdentityRotation),
        5);
}

} // namespace
} // namespace nf::testing
