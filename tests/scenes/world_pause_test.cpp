// A paused game stays still: while the pause menu is up, the game's controls it leaves on the
// screen, and their keys, do nothing, then or after the game resumes; the menu's own buttons work.
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using WorldPause = nf::test::ShippedRun;

// Where the on-screen controls are in a 1280 x 720 window (the canvas is 2/3 of its 1920 x 1080
// reference there), as "X Y" from the bottom-left corner.
constexpr const char* kFire = "1140 153";
constexpr const char* kJump = "1213 300";
constexpr const char* kEnterCar = "640 120";
constexpr const char* kCrouch = "1220 407";
constexpr const char* kResume = "640 440";

// Walks up to the silver car (within its 5 m), pauses at frame 70, resumes at frame 150; the
// presses of a case come in between.
std::string pausedWalk(const std::string& presses) {
    return "5 key-down W\n65 key-up W\n70 key-down Escape\n71 key-up Escape\n" + presses +
           "150 key-down Escape\n151 key-up Escape\n";
}

std::string taps(const std::string& at, int from, int count) {
    std::string events;
    for (int i = 0; i < count; ++i) {
        const std::string frame = std::to_string(from + 4 * i);
        const std::string next = std::to_string(from + 4 * i + 1);
        events += frame + " finger-down 1 " + at + "\n" + next + " finger-up 1 " + at + "\n";
    }
    return events;
}

std::string keyTaps(const std::string& key, int from, int count) {
    std::string events;
    for (int i = 0; i < count; ++i)
        events += std::to_string(from + 4 * i) + " key-down " + key + "\n" +
                  std::to_string(from + 4 * i + 1) + " key-up " + key + "\n";
    return events;
}

// The lines of a run's output that tell its final state: the digest of every object's place and
// the game's own figures.
std::string finalState(const std::string& output) {
    std::string state;
    for (const char* prefix : {"state digest: ", "game: "}) {
        const auto at = output.find(prefix);
        if (at != std::string::npos)
            state += output.substr(at, output.find('\n', at) - at) + "\n";
    }
    return state;
}

TEST_F(WorldPause, ControlsPressedWhilePausedChangeNothing) {
    const std::vector<std::string> world{"--scene", "1", "--frames", "400",
                                         "--seed",  "1", "--stats"};
    auto play = [&](const std::string& name, const std::string& events) {
        std::vector<std::string> args = world;
        args.insert(args.end(), {"--play", recording(name, events)});
        const std::string out = run(args);
        EXPECT_EQ(exitCode, 0) << name;
        return finalState(out);
    };
    const std::string still = play("still.rec", pausedWalk(""));
    ASSERT_NE(still.find("\"inCar\":false"), std::string::npos) << still;

    struct Case {
        const char* name;
        std::string presses;
    };
    const Case cases[] = {
        {"ten Space taps", keyTaps("Space", 80, 10)},
        {"ten taps of JUMP", taps(kJump, 80, 10)},
        {"a finger held on FIRE",
         std::string("80 finger-down 1 ") + kFire + "\n110 finger-up 1 " + kFire + "\n"},
        {"a click on FIRE", std::string("80 mouse-move ") + kFire + " 0 0\n81 mouse-down 1 " +
                                kFire + "\n90 mouse-up 1 " + kFire + "\n"},
        {"F", keyTaps("F", 80, 1)},
        {"a tap of ENTER CAR", taps(kEnterCar, 80, 1)},
        {"W held", "80 key-down W\n118 key-up W\n"},
        {"C", keyTaps("C", 80, 1)},
        {"a tap of the crouch button", taps(kCrouch, 80, 1)},
        {"E", keyTaps("E", 80, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play("pressed.rec", pausedWalk(c.presses)), still) << c.name;
}

TEST_F(WorldPause, ThePauseMenusOwnButtonsStillAnswerATap) {
    const std::string out =
        run({"--scene", "1", "--frames", "300", "--watch", "thePlayer", "--watch", "PauseMenu",
             "--play",
             recording("resume.rec", std::string("20 key-down Escape\n21 key-up Escape\n") +
                                         taps(kResume, 40, 1) + "60 key-down W\n180 key-up W\n")});
    ASSERT_EQ(exitCode, 0);
    EXPECT_FALSE(watched(out, "PauseMenu")) << "RESUME did not close the pause menu";
    const auto body = watched(out, "thePlayer");
    ASSERT_TRUE(body) << out;
    EXPECT_NEAR(body->z, -300 + 2 * 5, 0.5) << "two seconds of walking after the resume";
}

} // namespace
