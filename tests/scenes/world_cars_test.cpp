// The cars of the game world as a player meets them: walk up to the car beside the start, get
// in with the on-screen button, drive off, get out; and the same with the keyboard.
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using WorldCars = nf::test::ShippedRun;

// The car that stands by the player's start, and the start itself. [Units: m]
constexpr float kCarX = -31.5f;
constexpr float kCarStartZ = -292;
constexpr float kPlayerStartZ = -300;
constexpr float kHiddenHeight = -200;

// On-screen controls in a 1280 x 720 window (the HUD's 1920 x 1080 layout at 2/3), y up.
constexpr const char* kEnterCarButton = "640 120";
constexpr const char* kGasButton = "1160 147";
constexpr const char* kExitCarButton = "640 80";

// One second of walking north brings the body within 5 m of the car; then the events of
// `driving`, all 1/60 s frames.
std::string walkUpThen(const std::string& driving) {
    return "30 key-down W\n90 key-up W\n" + driving;
}

std::string tap(int frame, const char* where) {
    return std::to_string(frame) + " finger-down 1 " + where + "\n" + std::to_string(frame + 2) +
           " finger-up 1 " + where + "\n";
}

// The JSON of the "game: " line of --stats.
nlohmann::json gameLine(const std::string& output) {
    const auto at = output.find("game: ");
    if (at == std::string::npos)
        return {};
    return nlohmann::json::parse(output.substr(at + 6, output.find('\n', at) - at - 6));
}

TEST_F(WorldCars, TheOnScreenButtonsGetInDriveForwardAndGetOut) {
    const std::string drive = tap(100, kEnterCarButton) + "110 finger-down 2 " + kGasButton +
                              "\n350 finger-up 2 " + kGasButton + "\n" + tap(360, kExitCarButton);
    const std::string out =
        run({"--scene", "1", "--frames", "480", "--stats", "--watch", "thePlayer", "--watch",
             "Car Silver", "--watch", "CarCanvas", "--watch", "MoveStick", "--play",
             recording("drive.rec", walkUpThen(drive))});
    ASSERT_EQ(exitCode, 0);
    const auto car = watched(out, "Car Silver");
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(car && body) << out;
    EXPECT_GT(car->z, kCarStartZ + 20) << "the car did not drive forward";
    EXPECT_NEAR(car->x, kCarX, 1) << "the car left its street";
    EXPECT_EQ(gameLine(out)["inCar"], false) << out;
    EXPECT_FALSE(watched(out, "CarCanvas")) << "the car controls are still shown";
    EXPECT_TRUE(watched(out, "MoveStick")) << "the on-foot controls are not back";
    // Out where the car stopped, on the ground: not back where it got in, nor under the map.
    EXPECT_NEAR(body->x, kCarX, 1.5) << out;
    EXPECT_GT(body->z, kCarStartZ + 20) << "the body snapped back to where it got in";
    EXPECT_LT(body->z, car->z + 1);
    EXPECT_GT(body->y, 0) << out;
    EXPECT_LT(body->y, 3) << "the body did not come down from the exit point";
}

TEST_F(WorldCars, FAndWGetInAndDriveWhileTheBodyWaitsBelowTheMap) {
    const std::string drive = "100 key-down F\n101 key-up F\n110 key-down W\n350 key-up W\n";
    const std::string out =
        run({"--scene", "1", "--frames", "360", "--stats", "--watch", "thePlayer", "--watch",
             "Car Silver", "--play", recording("keys.rec", walkUpThen(drive))});
    ASSERT_EQ(exitCode, 0);
    const auto car = watched(out, "Car Silver");
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(car && body) << out;
    EXPECT_GT(car->z, kCarStartZ + 20) << "W did not drive the car";
    EXPECT_EQ(gameLine(out)["inCar"], true) << out;
    EXPECT_NEAR(body->y, kHiddenHeight, 0.01);
    EXPECT_NEAR(body->z, kPlayerStartZ + 5, 0.5) << "the body waits below where it got in";
}

} // namespace
