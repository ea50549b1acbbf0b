// A copy made during a pass joins the physics world only at the flush after it. What code asks
// of its body before that (velocities, forces, torques, switches) reaches it as it joins, as it
// reaches a body that is in the world already.
#include "physics_fixture.h"
#include "platform/reflect/instantiate.h"

#include <functional>
#include <gtest/gtest.h>

namespace nf::testing {
namespace {

// Which of a component's two callbacks runs the act, the one ahead of the physics step of a frame
// or the one after it.
enum class Pass { FixedUpdate, Update };

// Runs `act` once, on its first call of `pass`.
class Asker : public Component {
public:
    Pass pass = Pass::Update;
    // Empty means there is nothing to do, both before runIn fills it and after the act has run.
    std::function<void()> act;
    void fixedUpdate() override {
        if (pass == Pass::FixedUpdate)
            once();
    }
    void update() override {
        if (pass == Pass::Update)
            once();
    }

private:
    // The exchange empties act before the call, so a callback in a later frame finds nothing to
    // run. Without it a case that takes two frames in the fixed pass would push its bodies again.
    void once() {
        if (act)
            std::exchange(act, nullptr)();
    }
};

// Builds the parts of one experiment: a switched-off template, live copies of it, and an Asker
// that runs code inside a chosen pass. Nothing given to runIn happens until the test runs frames
// with ticks.
class JoiningBodyTest : public PhysicsTest {
protected:
    // An inactive 2 kg ball without gravity or drag, to be copied as the shotgun copies its
    // pellets.
    GameObject& ballTemplate(bool kinematic) {
        GameObject& ball = object("Ball", {0, 50, 0});
        ball.addComponent<SphereCollider>();
        Rigidbody& rb = body(ball, 2);
        // With no drag and no gravity, the velocity after a step is exactly what was asked, so the
        // tables can hold plain numbers.
        rb.angularDrag = 0;
        rb.isKinematic = kinematic;
        // Switched off last, once the fields are set. Copies inherit the inactive state, so they
        // stay out of the world until copyOf activates them.
        ball.setActive(false);
        return ball;
    }
    // A copy of `original` made and switched on now, at `position`.
    Rigidbody& copyOf(const GameObject& original, Vec3 position) {
        GameObject& copy = instantiate(original, position, kIdentityRotation);
        // The moment of this call decides how the copy joins: outside a pass it enters the world
        // at once, inside a pass it waits for the flush.
        copy.setActive(true);
        return *copy.getComponent<Rigidbody>();
    }
    void runIn(Pass pass, std::function<void()> act) {
        // The component is added first and told its pass and act afterwards. That is early enough,
        // because its callbacks run only in a later frame.
        auto& asker = object("Asker", {0, 0, 0}).addComponent<Asker>();
        asker.pass = pass;
        asker.act = std::move(act);
    }
    // Frames until the first physics step after a pass of the first frame has run: the fixed
    // pass comes before that frame's step, the update after it.
    static int framesToFirstStep(Pass pass) { return pass == Pass::FixedUpdate ? 1 : 2; }
};

TEST_F(JoiningBodyTest, WhatIsAskedOfACopyBeforeItJoinsActsAsOnABodyInTheWorld) {
    // One request, applied alike to a body in the world and to a waiting copy, with the result
    // both must show.
    struct Case {
        const char* asked;
        bool startsKinematic;
        std::function<void(Rigidbody&)> ask;
        Vec3 velocity;        // [Units: m/s] after the first step, for a 2 kg ball
        Vec3 angularVelocity; // [Units: rad/s]
    };
    const Case cases[] = {
        {"a velocity",
         false,
         [](Rigidbody& rb) {
             rb.setVelocity({1, 0, 0});
         },
         {1, 0, 0},
         {}},
        {"two velocities, the last stands",
         false,
         [](Rigidbody& rb) {
             rb.setVelocity({1, 0, 0});
             // Setting a velocity replaces the earlier one, so the x of 1 is gone and does not add
             // up to {1, 2, 0}.
             rb.setVelocity({0, 2, 0});
         },
         {0, 2, 0},
         {}},
        {"a continuous force",
         false,
         [](Rigidbody& rb) {
             // A continuous force acts for one tick: 10 N * 0.02 s / 2 kg = 0.1 m/s.
             rb.addForce({10, 0, 0});
         },
         {10 * kTick / 2, 0, 0},
         {}},
        {"an impulse",
         false,
         [](Rigidbody& rb) {
             // An impulse is divided by the mass but not scaled by the tick: 10 / 2 = 5 m/s.
             rb.addForce({10, 0, 0}, ForceMode::Impulse);
         },
         {5, 0, 0},
         {}},
        {"a velocity, then a velocity change",
         false,
         [](Rigidbody& rb) {
             rb.setVelocity({1, 0, 0});
             rb.addForce({0, 3, 0}, ForceMode::VelocityChange);
         },
         {1, 3, 0},
         {}},
        {"a velocity change, then a velocity",
         false,
         [](Rigidbody& rb) {
             // The change is held until the step while the velocity is set at once, so the later
             // setVelocity does not wipe it out: {0, 3, 0} is added to {1, 0, 0}.
             rb.addForce({0, 3, 0}, ForceMode::VelocityChange);
             rb.setVelocity({1, 0, 0});
         },
         {1, 3, 0},
         {}},
        {"an angular velocity",
         false,
         [](Rigidbody& rb) {
             rb.setAngularVelocity({0, 0, 3});
         },
         {},
         {0, 0, 3}},
        {"a torque",
         false,
         [](Rigidbody& rb) {
             rb.addTorque({0, 3, 0}, ForceMode::VelocityChange);
         },
         {},
         {0, 3, 0}},
        {"an axis frozen, then an angular velocity",
         false,
         [](Rigidbody& rb) {
             // The frozen axis drops the z part of 3 and leaves the x part of 1.
             rb.freezeRotationZ = true;
             rb.setAngularVelocity({1, 0, 3});
         },
         {},
         {1, 0, 0}},
        {"gravity switched on",
         false,
         [](Rigidbody& rb) { rb.useGravity = true; },
         {0, -9.81f * kTick, 0},
         {}},
        {"kinematic, then pushed",
         false,
         [](Rigidbody& rb) {
             // A kinematic body takes neither the velocity nor the impulse, so both expected
             // vectors are zero.
             rb.isKinematic = true;
             rb.setVelocity({1, 0, 0});
             rb.addForce({10, 0, 0}, ForceMode::Impulse);
         },
         {},
         {}},
        {"switched to dynamic, then a velocity",
         true,
         [](Rigidbody& rb) {
             // The order matters: the template is kinematic here, and only a dynamic body accepts
             // the velocity on the next line.
             rb.isKinematic = false;
             rb.setVelocity({1, 0, 0});
         },
         {1, 0, 0},
         {}},
    };
    for (const Pass pass : {Pass::FixedUpdate, Pass::Update})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.asked) +
                         (pass == Pass::Update ? ", in an update" : ", in a fixed update"));
            // Each combination of pass and case starts from an empty scene, so balls and Askers of
            // the previous round cannot interfere.
            engine.resetScene();
            const GameObject& ball = ballTemplate(c.startsKinematic);
            // Made outside any pass, so it is in the world before the act runs and serves as the
            // reference.
            Rigidbody& resident = copyOf(ball, {0, 0, 0});
            Ref<Rigidbody> newcomer;
            // The act captures locals of this round by reference, so the frames that run it must
            // come before the round ends, as they do below.
            runIn(pass, [&] {
                c.ask(resident);
                Rigidbody& copy = copyOf(ball, {10, 0, 0});
                EXPECT_FALSE(copy.world()) << "the copy joined inside the pass";
                c.ask(copy);
                // Kept in a Ref because the copy is made inside the act but checked after the
                // frames.
                newcomer = &copy;
            });
            // Exactly one step may follow the request. A second one would apply gravity again and
            // move the copy further than one tick.
            ticks(framesToFirstStep(pass));
            ASSERT_TRUE(newcomer);
            const Vec3 startedAt{10, 0, 0};
            for (const Rigidbody* rb : {&resident, newcomer.get()}) {
                SCOPED_TRACE(rb == &resident ? "the body in the world" : "the copy");
                EXPECT_NEAR(glm::distance(rb->velocity(), c.velocity), 0, 1e-4f);
                EXPECT_NEAR(glm::distance(rb->angularVelocity(), c.angularVelocity), 0, 1e-4f);
            }
            // The step updates the velocity first and then moves by the new one. For the impulse
            // case that is 5 m/s * 0.02 s = 0.1 m, so x goes from 10 to 10.1.
            EXPECT_NEAR(
                glm::distance(newcomer->transform().position(), startedAt + c.velocity * kTick), 0,
                1e-4f)
                << "the copy did not move with its velocity through the step";
        }
}

TEST_F(JoiningBodyTest, ACopyWaitingToJoinReadsTheVelocitiesSetOnIt) {
    const GameObject& ball = ballTemplate(false);
    runIn(Pass::Update, [&] {
        Rigidbody& copy = copyOf(ball, {0, 0, 0});
        copy.freezeRotationY = true;
        EXPECT_EQ(copy.velocity(), Vec3(0));
        copy.setVelocity({1, 0, 0});
        copy.addForce({0, 5, 0}, ForceMode::VelocityChange); // acts at the step, as in the world
        copy.setAngularVelocity({2, 2, 0});
        // The pending change of 5 along y is not part of the reading yet.
        EXPECT_EQ(copy.velocity(), Vec3(1, 0, 0));
        // The y part of 2 was dropped by the frozen axis already while waiting.
        EXPECT_EQ(copy.angularVelocity(), Vec3(2, 0, 0));
    });
    // The expectations above sit inside the act, so without this frame none of them would be
    // checked.
    ticks(1);
}

TEST_F(JoiningBodyTest, ACopySwitchedOffBeforeItJoinsForgetsWhatItWasAsked) {
    const GameObject& ball = ballTemplate(false);
    Ref<Rigidbody> newcomer;
    runIn(Pass::Update, [&] {
        Rigidbody& copy = copyOf(ball, {0, 0, 0});
        copy.setVelocity({1, 0, 0});
        copy.addForce({10, 0, 0}, ForceMode::Impulse);
        // Switched off in the same pass, before the flush that would have added it to the world.
        copy.gameObject().setActive(false);
        newcomer = &copy;
    });
    // Two frames take in the flush after the update and a full step after that, so a late join
    // would show.
    ticks(2);
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->world());
    newcomer->gameObject().setActive(true);
    ticks(1);
    // Had the requests survived, the ball would move at 1 + 10 / 2 = 6 m/s along x.
    EXPECT_EQ(newcomer->velocity(), Vec3(0)) << "a push asked before it was switched off";
    EXPECT_EQ(newcomer->transform().position(), Vec3(0));
}

} // namespace
} // namespace nf::testing
