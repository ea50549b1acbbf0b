/*
 * Checks how a particle effect emits, ages, moves, pauses and stops, by stepping it by hand and
 * counting or comparing its particles. Most tests build an effect through the fixture, which sets
 * it up inside a scene batch so that it wakes with its final values, and then advance it in fixed
 * steps. With the fixture's rate of 8 per second a step of 0.125 s yields exactly one particle,
 * which is why the counts below can be exact. One test drives whole engine frames instead, to
 * cover game time and hiding.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"

#include <functional>
#include <gtest/gtest.h>

namespace nf {
namespace {

constexpr float kStep = 0.125f; // exact in binary, so whole particles come out of the rate

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system set up before it wakes, as a scene file would.
    ParticleSystem& make(const std::function<void(ParticleSystem&)>& setUp) {
        Scene& scene = engine.scene();
        // The batch holds back waking until endBatch, so setUp's values are in place when the
        // system starts playing.
        scene.beginBatch();
        auto& system = scene.createObject("Effect").addComponent<ParticleSystem>();
        system.randomSeed = 7;
        // Far longer than any run in these tests, so particles leave only where a test shortens
        // their life.
        system.startLifetime = 10;
        system.emissionRate = 8;
        // Runs after the defaults above, so a test can override any of them, the seed included.
        setUp(system);
        scene.endBatch();
        return system;
    }
    static void run(ParticleSystem& s, int steps) {
        for (int i = 0; i < steps; ++i)
            s.simulate(kStep);
    }
    static std::vector<Vec3> positions(const ParticleSystem& s) {
        std::vector<Vec3> result;
        for (const Particle& p : s.particles())
            result.push_back(p.position);
        return result;
    }
    Engine engine{platformSetup()};
};

TEST_F(ParticleSystemTest, PlaysOnAwakeWithABurstThenItsRate) {
    auto& s = make([](ParticleSystem& p) { p.burstCount = 5; });
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.particles().empty());
    // Waking emits nothing by itself. The first step brings the burst of 5 and 1 from the rate;
    // seven more steps bring 7 more, 13 in all.
    run(s, 1);
    EXPECT_EQ(s.particles().size(), 6u) << "the burst and one step of the rate";
    run(s, 7);
    EXPECT_EQ(s.particles().size(), 13u) << "one second: the burst and 8 per second";
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayGoesOnWhereItStopped) {
    auto& s = make([](ParticleSystem&) {});
    run(s, 4);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // A copy, so later steps cannot change what is compared.
    const auto frozen = positions(s);
    run(s, 5);
    EXPECT_EQ(positions(s), frozen);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    run(s, 1);
    // 4 steps gave 4 particles, so 5 are expected now. Had the 5 paused steps been saved up and
    // made good on play, there would be 10.
    EXPECT_EQ(s.particles().size(), frozen.size() + 1);
    EXPECT_NE(s.particles().front().position, frozen.front());
}

TEST_F(ParticleSystemTest, StopRemovesEveryParticleAndEmitsNoMore) {
    auto& s = make([](ParticleSystem&) {});
    run(s, 4);
    ASSERT_FALSE(s.particles().empty());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.particles().empty());
    run(s, 4);
    EXPECT_TRUE(s.particles().empty());
}

TEST_F(ParticleSystemTest, AnEffectThatDoesNotLoopEndsWhenItsLastParticleDies) {
    auto& s = make([](ParticleSystem& p) {
        p.looping = false;
        // Half a second is 4 steps and a life of 0.25 s is 2, so of the 4 particles emitted the 2
        // youngest remain after step 4. Two steps later they are gone as well, and only then does
        // playing end. Zero variation keeps every life exactly that long.
        p.duration = 0.5f;
        p.startLifetime = 0.25f;
        p.variation = 0;
    });
    run(s, 4);
    EXPECT_FALSE(s.isEmitting());
    EXPECT_TRUE(s.isPlaying()) << "its last particles still live";
    EXPECT_EQ(s.particles().size(), 2u);
    run(s, 2);
    EXPECT_TRUE(s.particles().empty());
    EXPECT_FALSE(s.isPlaying());
    s.play();
    run(s, 1);
    EXPECT_EQ(s.particles().size(), 1u) << "playing again starts a new cycle";
}

TEST_F(ParticleSystemTest, ALoopingEffectBurstsEveryCycle) {
    auto& s = make([](ParticleSystem& p) {
        p.emissionRate = 0;
        p.burstCount = 3;
        p.duration = 0.5f;
    });
    // A cycle is 4 steps, so bursts fall in steps 1 and 5: 6 particles after 8 steps. Step 8 ends
    // exactly on the cycle's end, and the third burst comes with step 9.
    run(s, 8);
    EXPECT_EQ(s.particles().size(), 6u);
    run(s, 1);
    EXPECT_EQ(s.particles().size(), 9u);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffect) {
    // The wide cone makes each direction depend on random draws; without a spread, different seeds
    // could look alike.
    auto& a = make([](ParticleSystem& p) { p.spreadAngle = 60; });
    auto& b = make([](ParticleSystem& p) { p.spreadAngle = 60; });
    auto& c = make([](ParticleSystem& p) {
        p.spreadAngle = 60;
        p.randomSeed = 8;
    });
    run(a, 6);
    run(b, 6);
    run(c, 6);
    EXPECT_EQ(positions(a), positions(b));
    EXPECT_NE(positions(a), positions(c));

    // Without a seed of its own, a system draws one from the game's random source.
    const auto unseeded = [&] {
        // Reseeded before each system is made, so both calls draw the same seed for their system.
        random().seed(42);
        auto& s = make([](ParticleSystem& p) {
            p.randomSeed = 0;
            p.spreadAngle = 60;
        });
        run(s, 6);
        return positions(s);
    };
    EXPECT_EQ(unseeded(), unseeded());
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheConeAtTheStartSpeedAndFallWithGravity) {
    auto& s = make([](ParticleSystem& p) {
        p.spreadAngle = 20;
        p.startSpeed = 3;
        p.variation = 0;
        p.emissionRate = 80;
    });
    s.transform().setEulerAngles(Vec3(0, 90, 0)); // forward is +x
    run(s, 1);
    // 80 per second for 0.125 s is 10 particles.
    ASSERT_EQ(s.particles().size(), 10u);
    for (const Particle& p : s.particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 3, 1e-4f);
        EXPECT_LE(angleBetween(p.velocity, kRight), 20.01f);
    }
    // Turned on only after the start speed has been checked, since falling would change it. One
    // step then takes 9.81 * 0.125, about 1.226 m/s, off the vertical speed.
    s.gravity = 1;
    const float before = s.particles().front().velocity.y;
    run(s, 1);
    EXPECT_NEAR(s.particles().front().velocity.y, before - 9.81f * kStep, 1e-4f);
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    auto& s = make([](ParticleSystem& p) {
        p.burstCount = 50;
        p.maxParticles = 20;
    });
    // The burst and three steps ask for 53 particles; the cap leaves 20.
    run(s, 3);
    EXPECT_EQ(s.particles().size(), 20u);
}

TEST_F(ParticleSystemTest, FrameTicksRunOnGameTimeAndHidingClears) {
    auto& s = make([](ParticleSystem&) {});
    engine.frame(kStep);
    EXPECT_EQ(s.particles().size(), 1u);
    engine.time().timeScale = 0;
    engine.frame(kStep);
    EXPECT_EQ(s.particles().size(), 1u) << "frozen at time scale 0";
    engine.time().timeScale = 1;

    // Hiding both clears and stops the effect, so showing it again begins afresh and does not
    // resume.
    s.gameObject().setActive(false);
    EXPECT_TRUE(s.particles().empty());
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "plays on awake again when shown";
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverALife) {
    auto& s = make([](ParticleSystem& p) {
        p.startColor = Color(1, 0.5f, 0, 1);
        p.endColor = Color(0.2f, 0.2f, 0.2f, 0);
        p.startSize = 2;
        p.endSizeFactor = 3;
        p.variation = 0;
    });
    // Made by hand, without a simulation: the last three values are age, lifetime and start size.
    // The middle one is 2 s into a life of 4 s, halfway between the start and end values: red is
    // (1 + 0.2) / 2 = 0.6, and the size factor is (1 + 3) / 2 = 2, which turns size 2 into 4.
    const Particle young{Vec3(0), Vec3(0), 0, 4, 2};
    const Particle middle{Vec3(0), Vec3(0), 2, 4, 2};
    EXPECT_EQ(s.colorOf(young), Color(1, 0.5f, 0, 1));
    const Color halfway = s.colorOf(middle);
    const Color expected(0.6f, 0.35f, 0.1f, 0.5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(halfway[i], expected[i], 1e-6f) << "channel " << i;
    EXPECT_FLOAT_EQ(s.sizeOf(young), 2);
    EXPECT_FLOAT_EQ(s.sizeOf(middle), 4);
}

} // namespace
} // namespace nf
