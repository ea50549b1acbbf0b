// Keys in recordings keep the window system's scancode names, and a key without one its number.
#include "platform/input/input_event_text.h"
#include "platform/input/key.h"

#include <gtest/gtest.h>

namespace {

using nf::InputEvent;
using nf::Key;

// One table checks both directions, so what is written for a key is also what is read back as that
// key.
TEST(KeyText, KeysAreWrittenByTheirScancodeNamesOrNumbersAndReadBack) {
    // The digit key is written as a bare 1 while a key number carries a '#', so the two cannot be
    // confused.
    const struct Case {
        Key key;
        const char* line;
    } cases[] = {
        {Key::W, "key-down W"},
        {Key::Num1, "key-down 1"},
        {Key::Num0, "key-down 0"},
        {Key::Space, "key-down Space"},
        {Key::Escape, "key-down Escape"},
        {Key::Up, "key-down Up"},
        {Key::LeftShift, "key-down Left Shift"},
        {Key::RightGui, "key-down Right GUI"},
        {static_cast<Key>(300), "key-down #300"}, // a number with no name
    };
    for (const Case& c : cases) {
        const InputEvent event{.kind = InputEvent::Kind::KeyDown, .key = c.key};
        EXPECT_EQ(nf::formatInputEvent(event), c.line);
        const auto parsed = nf::parseInputEvent(c.line);
        // Stops here on a failed parse, since the next line reads through the result; the parser's
        // own explanation is printed.
        ASSERT_TRUE(parsed.event) << c.line << ": " << parsed.problem;
        EXPECT_EQ(parsed.event->key, c.key) << c.line;
    }
}

TEST(KeyText, UnknownNamesAndNumbersOutOfRangeAreRefused) {
    // Zero and 512 are out of range, whereas 300 is accepted above even without a name.
    for (const char* line : {"key-down Hyperdrive", "key-down #0", "key-down #512", "key-down #x"})
        EXPECT_FALSE(nf::parseInputEvent(line).event) << line;
}

} // namespace
