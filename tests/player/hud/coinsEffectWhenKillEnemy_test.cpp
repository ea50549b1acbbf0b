/*
 * Checks a delayed coin burst: a request, made through the flag `d` or by calling `explo()`, leads
 * one second later to a copy of the particle template at the burst point, and the copy later
 * removes itself. The burst point hides itself in its first frame, so each test activates it
 * before making a request. Time passes solely through fixed engine frames.
 */
#include "platform/app/platform_setup.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "player/hud/coinsEffectWhenKillEnemy.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 0.05f; // [Units: s]

class CoinBurstTest : public ::testing::Test {
protected:
    CoinBurstTest() {
        // The template is inactive, yet its copy has to come out active.
        effectTemplate.setActive(false);
        burstPoint.transform().setPosition({4, 1, -9});
        burst.explose = &particles;
        engine.frame(kFrame); // start: the burst point hides itself
    }
    void runFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; a quotient just under 20 would otherwise
        // be cut to 19.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.frame(kFrame);
    }
    nf::GameObject* spawned() const { return nf::find("CoinParticles(Clone)"); }

    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& effectTemplate = engine.scene().createObject("CoinParticles");
    nf::ParticleSystem& particles = effectTemplate.addComponent<nf::ParticleSystem>();
    nf::GameObject& burstPoint = engine.scene().createObject("CoinBurst");
    coinsEffectWhenKillEnemy& burst = burstPoint.addComponent<coinsEffectWhenKillEnemy>();
};

TEST_F(CoinBurstTest, TheRequestFlagSpawnsTheBurstOneSecondLaterForFiveSeconds) {
    EXPECT_FALSE(burstPoint.activeSelf());
    burstPoint.setActive(true); // the enemy dies
    burst.d = true;
    runFor(1);
    EXPECT_FALSE(burst.d);
    EXPECT_EQ(spawned(), nullptr) << "not before a second has passed since the request";
    // The flag is noticed during a frame, so this path needs a 21st frame, where a direct
    // `explo()` call spawns in the 20th.
    runFor(kFrame);
    ASSERT_NE(spawned(), nullptr);
    EXPECT_EQ(spawned()->transform().position(), nf::Vec3(4, 1, -9));
    EXPECT_TRUE(spawned()->activeSelf());
    runFor(coinsEffectWhenKillEnemy::kBurstLifetimeSeconds);
    EXPECT_EQ(spawned(), nullptr) << "the copy removes itself";
}

TEST_F(CoinBurstTest, ExploSpawnsTheBurstAfterOneSecond) {
    burstPoint.setActive(true);
    burst.explo();
    runFor(1 - kFrame);
    EXPECT_EQ(spawned(), nullptr);
    runFor(kFrame);
    EXPECT_NE(spawned(), nullptr);
}

} // namespace
