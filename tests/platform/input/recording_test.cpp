/*
 * Checks text recordings of input from both ends: InputRecorder writes events with their frame
 * numbers, InputPlayer reads the file back, and play hands one frame's events to the static Input
 * state, where the tests look at the effect. Reading is strict and happens in the player's
 * constructor, which throws RecordingError naming the file and the bad line. Events are in order
 * of frame, several may share one, and an optional end line closes the recording.
 */
#include "platform/input/input.h"
#include "platform/input/input_event_text.h"
#include "platform/input/input_player.h"
#include "platform/input/input_recorder.h"
#include "platform/input/key.h"
#include "platform/input/recording_error.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

using Kind = InputEvent::Kind;

class RecordingTest : public ::testing::Test {
protected:
    // play changes the same static Input that other tests read, so keys or touches left down by
    // one test must not reach the next.
    RecordingTest() { Input::reset(); }
    ~RecordingTest() override { Input::reset(); }
    nf::test::ScopedDataDir dir;
};

TEST_F(RecordingTest, PlayerFeedsBackExactlyWhatTheRecorderWrote) {
    // Values picked to be hard to carry as text: a third and 2e-7 must come back as equal floats,
    // the finger id is negative, and "Left Shift" is a name with a space in it.
    const std::vector<std::pair<std::int64_t, InputEvent>> recorded{
        {0, {.kind = Kind::Resize, .position = {2400, 1080}}},
        {0, {.kind = Kind::FingerDown, .finger = -3, .position = {0.1f, 1079.333f}}},
        {0, {.kind = Kind::KeyDown, .key = nf::Key::LeftShift}}, // "Left Shift"
        {3, {.kind = Kind::FingerMove, .finger = -3, .position = {1.0f / 3.0f, 2e-7f}}},
        {3, {.kind = Kind::MouseMove, .position = {10, 20}, .delta = {-1.5f, 2.25f}}},
        {7, {.kind = Kind::MouseDown, .button = 1, .position = {10, 20}}},
        {7, {.kind = Kind::MouseUp, .button = 3, .position = {10, 20}}},
        {7, {.kind = Kind::KeyUp, .key = nf::Key::LeftShift}},
        {9, {.kind = Kind::FingerUp, .finger = -3, .position = {5, 6}}},
        {9, {.kind = Kind::Quit}},
    };
    {
        // The block destroys the recorder before the player opens its file.
        InputRecorder recorder(dir / "run.rec");
        for (const auto& [frame, event] : recorded)
            recorder.record(frame, event);
    }
    InputPlayer player(dir / "run.rec");
    EXPECT_EQ(player.lastFrame(), 9);
    for (std::int64_t frame : {0, 3, 7, 9}) {
        std::vector<InputEvent> expected;
        for (const auto& [f, event] : recorded)
            if (f == frame)
                expected.push_back(event);
        // Looking up events does not use them up: frame 5 is asked for after 9, and play(0) below
        // still finds its own.
        EXPECT_EQ(player.eventsAt(frame), expected) << "frame " << frame;
    }
    EXPECT_TRUE(player.eventsAt(5).empty());

    EXPECT_FALSE(player.endFrame()) << "a recording without an end line, as they used to be";

    player.play(0);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::key(nf::Key::LeftShift));
    player.play(9); // frames 3 and 7 are skipped when not played
    EXPECT_TRUE(Input::quitRequested());
    // The release was in frame 7, which was not played, so the key is still held.
    EXPECT_TRUE(Input::key(nf::Key::LeftShift));
}

TEST_F(RecordingTest, TheEndLineSaysHowManyFramesWereRecorded) {
    {
        InputRecorder recorder(dir / "run.rec");
        recorder.record(0, {.kind = Kind::Resize, .position = {640, 360}});
        recorder.record(299, {.kind = Kind::Quit});
        // 299 is the last frame with an event; counted from 0 that makes 300 frames, and the end
        // line carries this count.
        recorder.end(300);
    }
    EXPECT_EQ(nf::test::readFile(dir / "run.rec"),
              "nightfall-input 1\n0 resize 640 360\n299 quit\n300 end\n");
    const InputPlayer player(dir / "run.rec");
    EXPECT_EQ(player.endFrame(), 300);
    EXPECT_EQ(player.lastFrame(), 299) << "the end is no event";
    EXPECT_EQ(player.entries().size(), 2u);

    // Written by hand: spaces around it, and comments after it.
    nf::test::writeFile(dir / "hand.rec", "nightfall-input 1\n7  end \n# done\n\n");
    EXPECT_EQ(InputPlayer(dir / "hand.rec").endFrame(), 7);
    EXPECT_TRUE(InputPlayer(dir / "hand.rec").entries().empty());
}

TEST_F(RecordingTest, ALineMayBeAsLongAsTheLimitAndNoLonger) {
    const std::string comment = "#" + std::string(kLongestRecordingLine - 1, 'x');
    nf::test::writeFile(dir / "long.rec", std::string("nightfall-input 1\n") + comment +
                                              "\n0 quit\n" + comment + "x\n");
    try {
        InputPlayer player(dir / "long.rec");
        ADD_FAILURE() << "a line longer than the limit was read";
    } catch (const RecordingError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4: longer than 4096 bytes"), std::string::npos)
            << e.what();
    }
    // A file of one endless line (no line break ever comes) is refused as soon as the line is
    // too long, not after filling the memory.
    try {
        InputPlayer player("/dev/zero");
        ADD_FAILURE() << "/dev/zero was read as a recording";
    } catch (const RecordingError& e) {
        EXPECT_STREQ(e.what(), "/dev/zero: line 1: longer than 4096 bytes");
    }
}

TEST_F(RecordingTest, GamepadEventsRecordAndReplayIntoThePadState) {
    const std::vector<std::pair<std::int64_t, InputEvent>> recorded{
        {0, {.kind = Kind::PadAdded, .pad = 4}},
        {2, {.kind = Kind::PadButtonDown, .pad = 4, .padButton = GamepadButton::RightShoulder}},
        {2, {.kind = Kind::PadAxis, .pad = 4, .axis = GamepadAxis::LeftY, .value = -1.0f / 3.0f}},
        {2, {.kind = Kind::PadAxis, .pad = 4, .axis = GamepadAxis::RightTrigger, .value = 0.75f}},
        {5, {.kind = Kind::PadButtonUp, .pad = 4, .padButton = GamepadButton::DpadLeft}},
        {6, {.kind = Kind::PadRemoved, .pad = 4}},
    };
    {
        InputRecorder recorder(dir / "pad.rec");
        for (const auto& [frame, event] : recorded)
            recorder.record(frame, event);
    }
    // Buttons are written by lower-case name, not by number.
    EXPECT_NE(nf::test::readFile(dir / "pad.rec").find("2 pad-down 4 rightshoulder\n"),
              std::string::npos);
    InputPlayer player(dir / "pad.rec");
    // ASSERT guards the indexing below: with fewer entries the loop would read past the end.
    ASSERT_EQ(player.entries().size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(player.entries()[i].frame, recorded[i].first) << i;
        EXPECT_EQ(player.entries()[i].event, recorded[i].second)
            << formatInputEvent(recorded[i].second);
    }

    player.play(0);
    EXPECT_TRUE(Input::gamepadConnected());
    player.play(2);
    EXPECT_TRUE(Input::gamepadButton(GamepadButton::RightShoulder));
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::LeftY), -1.0f / 3.0f) << "read back exactly";
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::RightTrigger), 0.75f);
    // Starts a new frame, so the release below is kept apart from the press played from frame 2.
    Input::beginFrame();
    player.play(6);
    EXPECT_FALSE(Input::gamepadConnected());
    // The recording never releases RightShoulder (frame 5 lets go of DpadLeft, and is not played),
    // so this release can only come from the pad's removal, which also sets the axis back to 0.
    EXPECT_TRUE(Input::gamepadButtonUp(GamepadButton::RightShoulder)) << "unplugging lets go";
    EXPECT_EQ(Input::gamepadAxis(GamepadAxis::LeftY), 0.0f);
}

TEST_F(RecordingTest, EveryKeyReadsBackAsWritten) {
    // Key 50 is called "#", which must not read as the start of a key number.
    const auto hash = static_cast<nf::Key>(50);
    // So this key is written by number, while a lone "#" is still read as its name.
    EXPECT_EQ(formatInputEvent({.kind = Kind::KeyDown, .key = hash}), "key-down #50");
    EXPECT_EQ(parseInputEvent("key-down #").event->key, hash);
    // A round trip for every code from 1 to just below kKeyLimit: two keys written alike would
    // fail here, since one line can read back as only one of them.
    for (int code = 1; code < nf::kKeyLimit; ++code) {
        const InputEvent pressed{.kind = Kind::KeyDown, .key = static_cast<nf::Key>(code)};
        const std::string line = formatInputEvent(pressed);
        const ParsedInputEvent parsed = parseInputEvent(line);
        ASSERT_TRUE(parsed.event) << line << ": " << parsed.problem;
        EXPECT_EQ(*parsed.event, pressed) << line;
    }
}

TEST_F(RecordingTest, BadRecordingsNameTheLine) {
    struct Case {
        const char* content;
        // Part of the message; the file name is checked separately.
        const char* message;
    };
    const Case cases[] = {
        {"", "line 1: expected the header \"nightfall-input 1\""},
        {"0 quit\n", "line 1: expected the header"},
        {"nightfall-input 2\n", "line 1: expected the header"},
        {"nightfall-input 1\n0 quit\nx quit\n", "line 3: expected a frame index"},
        {"nightfall-input 1\n5 quit\n# a note\n\n4 quit\n", "line 5: frame 4 comes after frame 5"},
        {"nightfall-input 1\n0 jump 1 2\n", "line 2: unknown event \"jump\""},
        {"nightfall-input 1\n0 finger-down 1 2\n", "line 2: finger-down takes 3 numbers"},
        {"nightfall-input 1\n0 mouse-move 1 2 nan 4\n", "line 2: bad number \"nan\""},
        {"nightfall-input 1\n0 key-down Hyperdrive\n", "line 2: unknown key \"Hyperdrive\""},
        {"nightfall-input 1\n0 resize 0 10\n", "line 2: a size is at least 1 x 1"},
        {"nightfall-input 1\n-1 quit\n", "line 2: expected a frame index"},
        {"nightfall-input 1\n0 pad-down 1 turbo\n", "line 2: unknown pad button \"turbo\""},
        {"nightfall-input 1\n0 pad-axis 1 wheel 0.5\n", "line 2: unknown pad axis \"wheel\""},
        {"nightfall-input 1\n0 pad-axis 1 leftx\n", "line 2: pad-axis takes 3 numbers"},
        {"nightfall-input 1\n0 pad-axis 1 lefty 1.5\n", "line 2: pad-axis lefty is from -1 to 1"},
        {"nightfall-input 1\n0 pad-axis 1 righttrigger -0.1\n",
         "line 2: pad-axis righttrigger is from 0 to 1"},
        {"nightfall-input 1\n0 pad-added one\n", "line 2: bad number \"one\""},
        {"nightfall-input 1\n0 end 5\n", "line 2: end takes no numbers"},
        {"nightfall-input 1\n3 end\n\n4 quit\n",
         "line 4: an event after the end of the recording (line 2)"},
        {"nightfall-input 1\n3 end\n3 end\n",
         "line 3: an event after the end of the recording (line 2)"},
        {"nightfall-input 1\n5 quit\n4 end\n", "line 3: frame 4 comes after frame 5"},
        {"nightfall-input 1\nend\n", "line 2: expected a frame index"},
    };
    for (const Case& c : cases) {
        nf::test::writeFile(dir / "bad.rec", c.content);
        try {
            // Constructing the player is enough to fail: it checks the file's lines up front, so
            // these errors don't wait for play.
            InputPlayer player(dir / "bad.rec");
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const RecordingError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_NE(message.find("bad.rec"), std::string::npos) << message;
        }
    }
    // A missing file is reported by the same exception type as a malformed one.
    EXPECT_THROW(InputPlayer(dir / "missing.rec"), RecordingError);
}

} // namespace
} // namespace nf::testing
