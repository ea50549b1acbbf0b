// What the system does to the app (the background, low memory, the end) reaches the game as
// input: from SDL's events, through Input in order, and through recordings as lines of their own.
#include "platform/input/input.h"
#include "platform/input/input_event_text.h"
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace nf::testing {
namespace {

using Kind = InputEvent::Kind;

// Input keeps its state in statics shared by the whole test program, so it is reset on both sides
// of each test: neither a background state nor untaken events leak into the next one.
class AppEventsTest : public ::testing::Test {
protected:
    AppEventsTest() { Input::reset(); }
    ~AppEventsTest() override { Input::reset(); }
};

TEST_F(AppEventsTest, APhonesAndADesktopsWaysOfLeavingAndComingBackAreTheSameEvents) {
    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent; // for SDL_WINDOWEVENT
        // Empty where translateSdlEvent must give no event at all: losing focus or moving a window
        // is not leaving the app.
        std::optional<Kind> kind;
    };
    // Translation gives Background for both the "will" and the "did"; dropping the repeat is left
    // to Input, as the next test shows.
    const Case cases[] = {
        {"will enter background", SDL_APP_WILLENTERBACKGROUND, 0, Kind::Background},
        {"did enter background", SDL_APP_DIDENTERBACKGROUND, 0, Kind::Background},
        {"will enter foreground", SDL_APP_WILLENTERFOREGROUND, 0, Kind::Foreground},
        {"did enter foreground", SDL_APP_DIDENTERFOREGROUND, 0, Kind::Foreground},
        {"low memory", SDL_APP_LOWMEMORY, 0, Kind::LowMemory},
        {"terminating", SDL_APP_TERMINATING, 0, Kind::Terminate},
        {"window minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, Kind::Background},
        {"window hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, Kind::Background},
        {"window restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, Kind::Foreground},
        {"window shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, Kind::Foreground},
        {"window lost focus", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},
        {"window moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, std::nullopt},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        // SDL_Event is a union whose members all begin with the type, so writing the window field
        // leaves e.type as set.
        e.window.event = c.windowEvent;
        const auto translated = translateSdlEvent(e, WindowMetrics{{640, 360}, {640, 360}});
        // ASSERT, not EXPECT: a mismatch ends the test before an empty translated could be
        // dereferenced.
        ASSERT_EQ(translated.has_value(), c.kind.has_value()) << c.name;
        if (c.kind) {
            EXPECT_EQ(translated->kind, *c.kind) << c.name;
        }
    }
}

TEST_F(AppEventsTest, InputListsEachChangeOnceInOrderForTheAppToAnswer) {
    EXPECT_FALSE(Input::inBackground());
    // A phone says "will" and "did"; a desktop may say minimised and hidden: one change each.
    for (Kind kind : {Kind::Foreground, Kind::Background, Kind::Background, Kind::LowMemory,
                      Kind::Foreground, Kind::Foreground, Kind::LowMemory, Kind::Terminate})
        Input::apply({.kind = kind});
    EXPECT_FALSE(Input::inBackground());
    EXPECT_TRUE(Input::hasAppEvents());
    // Eight events become five: the first Foreground changes nothing because the app starts in the
    // foreground, and the second Background and the last Foreground repeat the state already
    // reached. LowMemory is no state, so both stay.
    const std::vector<Kind> expected{Kind::Background, Kind::LowMemory, Kind::Foreground,
                                     Kind::LowMemory, Kind::Terminate};
    EXPECT_EQ(Input::takeAppEvents(), expected);
    EXPECT_FALSE(Input::hasAppEvents());

    // After the Foreground above this is a change again, so it is listed.
    Input::apply({.kind = Kind::Background});
    Input::beginFrame(); // kept across frames until the app takes them
    EXPECT_TRUE(Input::inBackground());
    EXPECT_EQ(Input::takeAppEvents(), std::vector<Kind>{Kind::Background});
    EXPECT_FALSE(Input::quitRequested()) << "terminating is answered by the app, not a close";
}

TEST_F(AppEventsTest, RecordingLinesNameTheAppEvents) {
    const std::pair<const char*, Kind> lines[] = {
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"low-memory", Kind::LowMemory},
        {"terminate", Kind::Terminate},
    };
    for (const auto& [line, kind] : lines) {
        // No frame index here: these two functions deal with the event part of a line, and reading
        // and writing must agree.
        const ParsedInputEvent parsed = parseInputEvent(line);
        ASSERT_TRUE(parsed.event) << line << ": " << parsed.problem;
        EXPECT_EQ(parsed.event->kind, kind) << line;
        EXPECT_EQ(formatInputEvent({.kind = kind}), line);
    }
    // A surplus number is an error, not skipped.
    EXPECT_EQ(parseInputEvent("background 1").problem, "background takes 0 numbers");
}

} // namespace
} // namespace nf::testing
