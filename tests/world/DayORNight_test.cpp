/*
 * Checks how two linked trigger zones dim and brighten the scene's lights over time. The fixture
 * builds two lights and a pair of zones, one for day and one for night, then runs one frame. The
 * tests hand a collider straight to a zone's onTriggerEnter and advance the clock with
 * intensities(), which also samples the sun. The zones share one intensity, so a day run carries
 * on from where the night run left it.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/light.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "vehicles/CarUserControl.h"
#include "world/DayORNight.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kFrame = 0.1f; // [Units: s] two frames per step of the zones

class DayAndNightTest : public ::testing::Test {
protected:
    DayAndNightTest() {
        // Only the day zone sets isDay; the night zone keeps the default. The links go both ways:
        // the night zone passes its intensity on, and the day zone stops its partner's run.
        dayZone.isDay = true;
        dayZone.other = &nightZone;
        nightZone.other = &dayZone;
        // Puts the clock at 0.1 s before a test makes its first contact.
        engine.frame(kFrame);
    }
    nf::Light& light(const char* name) {
        return engine.scene().createObject(name).addComponent<nf::Light>();
    }
    DayORNight& zone(const char* name) {
        nf::GameObject& o = engine.scene().createObject(name);
        o.addComponent<nf::BoxCollider>().isTrigger = true;
        return o.addComponent<DayORNight>();
    }
    // A collider far from the zones (whose own contacts would start runs), handed to one.
    nf::Collider& visitor(const char* name) {
        // The name is what tells the player from a soldier here; the colliders are otherwise built
        // alike.
        nf::GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition({500, 0, 500});
        return o.addComponent<nf::BoxCollider>();
    }
    // The light's intensity after each of `frames` frames.
    std::vector<float> intensities(int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            engine.frame(kFrame);
            seen.push_back(sun.intensity);
        }
        return seen;
    }

    // Must stay the first member: members initialise in declaration order, and the helpers that
    // bind the references below create their objects in this engine's scene.
    nf::Engine engine{nf::platformSetup()};
    nf::Light& sun = light("Sun");
    nf::Light& lamp = light("Lamp");
    DayORNight& dayZone = zone("DayZone");
    DayORNight& nightZone = zone("NightZone");
};

TEST_F(DayAndNightTest, ThePlayerBringsTheNightInThreeStepsAndTheDayBack) {
    EXPECT_EQ(nightZone.lights.size(), 2u);
    nf::LogCapture log;
    nightZone.onTriggerEnter(visitor("thePlayerBox"));
    // The contact comes at 0.1 s of game time: steps at 0.1, 0.3 and 0.5 s (seen at the end of
    // the frames to 0.2, 0.3 and 0.5 s); the call at 0.7 s finds night and stops.
    EXPECT_EQ(intensities(8), (std::vector<float>{0.5f, 0.4f, 0.4f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(lamp.intensity, 0.3f);
    EXPECT_EQ(nightZone.sofer, 0.3f);
    EXPECT_EQ(dayZone.sofer, 0.3f) << "the partner shares the intensity";
    EXPECT_EQ(log.count("hh"), 4) << "the fourth call finds the bound";
    EXPECT_EQ(log.count("nigmar"), 1);
    EXPECT_FALSE(nightZone.isInvoking("changeToNight"));

    dayZone.onTriggerEnter(visitor("thePlayerBox"));
    // Six frames are 0.6 s, enough for three steps of 0.2 s: 0.3 to 0.4, 0.5 and 0.6.
    intensities(6);
    EXPECT_EQ(sun.intensity, 0.6f);
}

TEST_F(DayAndNightTest, EnteringOneZoneStopsThePartnersRun) {
    nightZone.onTriggerEnter(visitor("thePlayerBox"));
    // Two frames bring the sun to 0.4, one step short of full night, so a run is still pending
    // when the day zone is entered.
    intensities(2);
    dayZone.onTriggerEnter(visitor("thePlayerBox"));
    intensities(1);
    EXPECT_FALSE(nightZone.isInvoking("changeToNight")) << "the day's first step stops the night";
    // Long enough for a surviving night run to pull the light down again.
    intensities(8);
    EXPECT_EQ(sun.intensity, 0.6f);
}

TEST_F(DayAndNightTest, AnythingButThePlayerOrAnOccupiedCarChangesNothing) {
    nf::LogCapture log;
    nightZone.onTriggerEnter(visitor("Soldier"));
    nf::Collider& carBody = visitor("Car Red");
    CarUserControl& car = carBody.gameObject().addComponent<CarUserControl>();
    nightZone.onTriggerEnter(carBody); // nobody inside
    // One wait covers both the soldier and the empty car.
    intensities(6);
    EXPECT_EQ(sun.intensity, 1.0f);
    EXPECT_FALSE(log.has("some"));

    car.inCar = true;
    nightZone.onTriggerEnter(carBody);
    // Logged during the call itself, before another frame runs.
    EXPECT_TRUE(log.has("some"));
    intensities(6);
    EXPECT_EQ(sun.intensity, 0.3f) << "a driven car brings the night like the player";
}

} // namespace
