/*
 * Checks the lobby's wheel: how a spin slows, which angles win and what a stop leads to. A losing
 * stop offers the wheel's ad, while a winning one starts a connectivity probe and adds 30000 coins
 * when the probe gets its answer. Most tests set the time, speed and spin flag by hand instead of
 * calling `spin()`, whose draw is random. The probe tests write their settings before making the
 * engine or the wheel reads them, and use loopback servers or a scripted transport for the
 * network.
 */
#include "lobby/SpinWheel.h"
#include "lobby/lobby_fixture.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/web/loopback_server.h"
#include "platform/web/scripted_web_transport.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace lobby_test {
namespace {

// The ends 147.5 and 206.9 lose, while 147.6 and 206.8, a tenth of a degree inside, win.
TEST(SpinWheelSector, IsOpenAtBothEnds) {
    const std::pair<float, bool> cases[] = {{147.5f, false}, {147.6f, true},  {180, true},
                                            {206.8f, true},  {206.9f, false}, {0, false},
                                            {359.9f, false}};
    for (const auto& [angle, wins] : cases)
        EXPECT_EQ(SpinWheel::inPrizeSector(angle), wins) << angle;
}

class SpinWheelTest : public LobbyTest {
protected:
    SpinWheelTest() { nf::preferences().setInt("coins", 100); }
    // A spin of one frame with no speed left: it ends where the wheel stands.
    void stopAt(float degrees) {
        wheel.transform().setLocalEulerAngles({0, 0, degrees});
        // Half a frame of time is used up by the one frame below, and speed 0 keeps that frame
        // from turning the wheel off the chosen angle.
        wheel.time = kFrame / 2;
        wheel.speed = 0;
        wheel.IsSpin = true;
        frames(1);
    }
    static int coins() { return nf::preferences().getInt("coins"); }

    SpinWheel& wheel = engine.scene().createObject("Wheel").addComponent<SpinWheel>();
};

TEST_F(SpinWheelTest, ASpinDrawsItsTimeAndSpeedAndSlowsOnlyInItsLastSecond) {
    wheel.spin();
    EXPECT_TRUE(wheel.IsSpin);
    // The draw is random, so only its ranges can be checked; fixed values replace it below.
    EXPECT_GE(wheel.time, 2);
    EXPECT_LE(wheel.time, 5);
    EXPECT_GE(wheel.speed, 550);
    EXPECT_LE(wheel.speed, 800);

    wheel.time = 5;
    wheel.speed = 700;
    frames(199); // 3.98 s: still above the last second
    EXPECT_FLOAT_EQ(wheel.speed, 700);
    frames(2);
    EXPECT_LT(wheel.speed, 700);
    // Slowing takes 500 per second, or 10 in a frame of 0.02 s. Only one of the two frames falls
    // in the last second, so 690 is left.
    EXPECT_NEAR(wheel.speed, 700 - 500 * kFrame, 1e-3);
}

TEST_F(SpinWheelTest, TheTurnUsesTheSpeedFromBeforeTheFramesSlowing) {
    wheel.time = 0.5f;
    wheel.speed = 600;
    wheel.IsSpin = true;
    frames(1);
    // 600 * 0.02 gives 12 degrees; turning by the slowed speed of 590 would give 11.8, far outside
    // the tolerance.
    EXPECT_NEAR(wheel.angle(), 600 * kFrame, 1e-3);
    EXPECT_NEAR(wheel.speed, 600 - 500 * kFrame, 1e-3);
}

TEST_F(SpinWheelTest, ALosingStopOffersTheWheelAdAndPaysNothing) {
    ads->setReady("spinwheelAd");
    // Exactly the lower end of the prize sector, which still loses.
    stopAt(147.5f);
    EXPECT_FALSE(wheel.IsSpin);
    EXPECT_EQ(ads->shown, std::vector<std::string>{"spinwheelAd"});
    EXPECT_EQ(coins(), 100);
}

// A winning stop with the probe's settings written before anything reads them.
class WheelProbeTest : public ::testing::Test {
protected:
    // Writes the settings, then stops the wheel at 180 degrees, inside the prize sector, and runs
    // frames until the probe has logged a line or the coins have changed.
    void winWith(const std::string& settingsJson) {
        nf::test::writeFile(dataDir / "settings.json", settingsJson);
        nf::preferences().setInt("coins", 100);
        auto& wheel = engine.scene().createObject("Wheel").addComponent<SpinWheel>();
        wheel.transform().setLocalEulerAngles({0, 0, 180});
        wheel.time = kFrame / 2;
        wheel.IsSpin = true;
        // Until the probe's answer is handed over, for at most 10 s of wall-clock time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!probeSpoke() && coins() == 100 && std::chrono::steady_clock::now() < giveUp)
            engine.frame(kFrame);
        // One frame more, so that a payment following the logged line would show before the test
        // reads the coins.
        engine.frame(kFrame);
    }
    static int coins() { return nf::preferences().getInt("coins"); }
    bool probeSpoke() const {
        return std::ranges::any_of(log.lines(), [](const std::string& line) {
            return line.starts_with("connectivity probe");
        });
    }

    nf::test::ScopedDataDir dataDir;
    nf::test::LoopbackServer answering{nf::test::kHttpOk};
    nf::test::LoopbackServer silent; // never answers
    nf::Engine engine{nf::platformSetup()};
    nf::LogCapture log;
};

TEST_F(WheelProbeTest, AWinningStopPaysOnceTheProbeReachesItsAddress) {
    winWith(R"({"probe.address": ")" + answering.url() + R"("})");
    EXPECT_EQ(coins(), 30100);
}

TEST_F(WheelProbeTest, AProbeThatTimesOutPaysNothing) {
    // The limit of 0.2 s lets the probe give up long before the 10 s for which `winWith` waits.
    winWith(R"({"probe.address": ")" + silent.url() + R"(", "probe.timeoutSeconds": 0.2})");
    EXPECT_TRUE(log.has("connectivity probe: Timeout was reached")) << "the probe gave up";
    EXPECT_EQ(coins(), 100);
}

TEST_F(WheelProbeTest, AProbeTurnedOffSendsNothingAndPaysNothing) {
    // The address given does answer, so only the switch can account for the missing prize.
    winWith(R"({"probe.address": ")" + answering.url() + R"(", "probe.enabled": 0})");
    EXPECT_TRUE(log.has("connectivity probe is off"));
    EXPECT_EQ(coins(), 100);
}

TEST(WheelProbeTimeout, ALimitOf0OrLessIsRefusedAndTheProbeWaitsItsDefault5Seconds) {
    // Each pair holds the limit as written in the settings and the seconds the request must carry.
    const std::pair<const char*, float> cases[] = {{"0", 5}, {"-1", 5}, {"0.25", 0.25f}};
    for (const auto& [written, used] : cases) {
        nf::test::ScopedDataDir dataDir;
        nf::test::writeFile(dataDir / "settings.json",
                            std::string(R"({"probe.timeoutSeconds": )") + written + "}");
        nf::Engine engine{nf::platformSetup()};
        // The scripted transport records the request, so the limit can be read from it without
        // waiting for a timeout.
        nf::test::InstalledScriptedWebTransport web;
        nf::LogCapture log;
        auto& wheel = engine.scene().createObject("Wheel").addComponent<SpinWheel>();
        wheel.transform().setLocalEulerAngles({0, 0, 180});
        wheel.time = kFrame / 2;
        wheel.IsSpin = true;
        engine.frame(kFrame);
        // Stops the test here if nothing was sent, as the next line reads the first request.
        ASSERT_EQ(web->requests.size(), 1u) << written;
        EXPECT_EQ(web->requests[0].timeoutSeconds, used) << written;
        // The warning must appear exactly when the default is used: for 0 and -1, but not for
        // 0.25.
        EXPECT_EQ(log.has("setting \"probe.timeoutSeconds\" is " + std::string(written) +
                          ", not a number above 0 in float range; using the default"),
                  used == 5)
            << written;
    }
}

} // namespace
} // namespace lobby_test
