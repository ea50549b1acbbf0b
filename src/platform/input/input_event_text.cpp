/*
 * Turns an input event into one line of words and back, with one table giving both directions the
 * word for each kind and the letters of its fields. Formatting walks the letters and appends a
 * field for each; parsing finds the row by the line's first word and reads the other words against
 * the same letters. A key is the exception when reading, because its name may hold spaces and so
 * takes the rest of the line. No state is kept between calls, and bad text comes back as a
 * message, not as an exception.
 */
#include "platform/input/input_event_text.h"

#include "platform/input/gamepad.h"
#include "platform/input/key_names.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace nf {
namespace {

using Kind = InputEvent::Kind;

// Which numbers each kind carries, in order: f finger, b button, x y position, u v delta,
// p pad, g pad button's name, a axis's name, w axis value.
struct KindText {
    Kind kind;
    std::string_view name;
    std::string_view numbers;
};
// The letter k, a key, has to stand alone in its row, because the parser compares the whole string
// with "k". A new letter needs a case in both switches: without one the formatter leaves the field
// empty and the parser refuses the line.
constexpr std::array<KindText, 19> kKinds{{
    {Kind::Resize, "resize", "xy"},
    {Kind::FingerDown, "finger-down", "fxy"},
    {Kind::FingerMove, "finger-move", "fxy"},
    {Kind::FingerUp, "finger-up", "fxy"},
    {Kind::MouseMove, "mouse-move", "xyuv"},
    {Kind::MouseDown, "mouse-down", "bxy"},
    {Kind::MouseUp, "mouse-up", "bxy"},
    {Kind::KeyDown, "key-down", "k"},
    {Kind::KeyUp, "key-up", "k"},
    {Kind::Quit, "quit", ""},
    {Kind::PadAdded, "pad-added", "p"},
    {Kind::PadRemoved, "pad-removed", "p"},
    {Kind::PadButtonDown, "pad-down", "pg"},
    {Kind::PadButtonUp, "pad-up", "pg"},
    {Kind::PadAxis, "pad-axis", "paw"},
    {Kind::Background, "background", ""},
    {Kind::Foreground, "foreground", ""},
    {Kind::LowMemory, "low-memory", ""},
    {Kind::Terminate, "terminate", ""},
}};

// A kind without a row would be written with the last row's word, so a new kind needs a row as
// well.
const KindText& textOf(Kind kind) {
    for (const KindText& k : kKinds)
        if (k.kind == kind)
            return k;
    return kKinds.back();
}

// With no precision given, to_chars writes the shortest digits that read back to the same value,
// whatever the locale: 20.5f becomes "20.5". The longest 64-bit integer takes 20 characters, so
// the buffer cannot run out and the error is not looked at.
template <class T> std::string number(T value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

// A key's name in the file: its own, or "#" and its number for a key without one. A name that
// starts with '#' (one key is called "#") would read back as a number, so it is written as one.
std::string keyText(Key key) {
    const std::string name = keyName(key);
    return name.empty() || name[0] == '#' ? "#" + number(static_cast<int>(key)) : name;
}

std::optional<Key> keyFromText(std::string_view text) {
    // "#" alone is a key's name; "#" and digits is a key number.
    if (text.size() > 1 && text[0] == '#') {
        int code = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), code);
        // from_chars stops at the first character it cannot use, so "#5x" is caught by the end
        // check. "#0" would be Key::Unknown and "#512" is past the last key, so both are refused
        // too.
        if (error != std::errc() || end != text.data() + text.size() || code <= 0 ||
            code >= kKeyLimit)
            return std::nullopt;
        return static_cast<Key>(code);
    }
    const Key key = keyNamed(text);
    if (key == Key::Unknown)
        return std::nullopt;
    return key;
}

// The words are views into the text, which must outlive them. Runs of spaces count as one: " 3  7
// " gives "3" and "7".
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        // After the last word find returns npos, which min turns into the end of the text; after
        // trailing spaces that leaves end equal to at, and no empty word is added.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            result.push_back(text.substr(at, end - at));
        at = end;
    }
    return result;
}

// The whole word must be the number: "12x" returns false although 12 is already in out, so a
// caller must not use out after a failure.
template <class T> bool readNumber(std::string_view word, T& out) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars also accepts "inf" and "nan" for a float, which no position or axis may hold.
    if constexpr (std::is_floating_point_v<T>)
        if (error == std::errc() && !std::isfinite(out))
            return false;
    return error == std::errc() && end == word.data() + word.size();
}

bool isTrigger(GamepadAxis axis) {
    return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
}

bool axisValueFits(GamepadAxis axis, float value) {
    return value <= 1 && value >= (isTrigger(axis) ? 0.0f : -1.0f);
}

ParsedInputEvent failure(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

} // namespace

// Fields the kind has no letter for are not written and read back as their defaults. Button 1
// pressed at (10, 20.5) gives "mouse-down 1 10 20.5".
std::string formatInputEvent(const InputEvent& e) {
    const KindText& k = textOf(e.kind);
    std::string line(k.name);
    for (char n : k.numbers) {
        line += ' ';
        switch (n) {
        case 'f':
            line += number(e.finger);
            break;
        case 'b':
            line += number(e.button);
            break;
        case 'x':
            line += number(e.position.x);
            break;
        case 'y':
            line += number(e.position.y);
            break;
        case 'u':
            line += number(e.delta.x);
            break;
        case 'v':
            line += number(e.delta.y);
            break;
        case 'k':
            line += keyText(e.key);
            break;
        case 'p':
            line += number(e.pad);
            break;
        case 'g':
            line += gamepadButtonName(e.padButton);
            break;
        case 'a':
            line += gamepadAxisName(e.axis);
            break;
        case 'w':
            line += number(e.value);
            break;
        }
    }
    return line;
}

ParsedInputEvent parseInputEvent(std::string_view text) {
    const auto parts = words(text);
    if (parts.empty())
        return failure("no event");
    const KindText* kind = nullptr;
    for (const KindText& k : kKinds)
        if (k.name == parts[0])
            kind = &k;
    if (!kind)
        return failure("unknown event \"" + std::string(parts[0]) + "\"");

    InputEvent e;
    e.kind = kind->kind;
    if (kind->numbers == "k") {
        // The key name is the rest of the line: names may hold spaces ("Left Shift").
        const size_t start = text.find(parts[0]) + parts[0].size();
        const size_t first = text.find_first_not_of(' ', start);
        const size_t last = text.find_last_not_of(' ');
        const std::string_view name =
            first == std::string_view::npos ? "" : text.substr(first, last - first + 1);
        const auto code = keyFromText(name);
        if (!code)
            return failure("unknown key \"" + std::string(name) + "\"");
        e.key = *code;
        return {e, {}};
    }
    // This count is what makes parts[i + 1] valid below: "mouse-down 1 10" has three words where
    // the row asks for four.
    if (parts.size() != kind->numbers.size() + 1)
        return failure(std::string(kind->name) + " takes " +
                       number(static_cast<int>(kind->numbers.size())) + " numbers");
    for (size_t i = 0; i < kind->numbers.size(); ++i) {
        const std::string_view w = parts[i + 1];
        bool ok = false;
        switch (kind->numbers[i]) {
        case 'f':
            ok = readNumber(w, e.finger);
            break;
        case 'b':
            ok = readNumber(w, e.button);
            break;
        case 'x':
            ok = readNumber(w, e.position.x);
            break;
        case 'y':
            ok = readNumber(w, e.position.y);
            break;
        case 'u':
            ok = readNumber(w, e.delta.x);
            break;
        case 'v':
            ok = readNumber(w, e.delta.y);
            break;
        case 'p':
            ok = readNumber(w, e.pad);
            break;
        case 'w':
            ok = readNumber(w, e.value);
            break;
        case 'g': {
            const auto button = gamepadButtonNamed(w);
            if (!button)
                return failure("unknown pad button \"" + std::string(w) + "\"");
            e.padButton = *button;
            // A name has been checked already and ok is still false, so the number check after the
            // switch is skipped.
            continue;
        }
        case 'a': {
            const auto axis = gamepadAxisNamed(w);
            if (!axis)
                return failure("unknown pad axis \"" + std::string(w) + "\"");
            e.axis = *axis;
            continue;
        }
        }
        if (!ok)
            return failure("bad number \"" + std::string(w) + "\"");
    }
    // The range depends on both the axis and the value, so it waits until the loop has read them:
    // -0.5 fits a stick but not a trigger.
    if (e.kind == Kind::PadAxis && !axisValueFits(e.axis, e.value))
        return failure("pad-axis " + std::string(gamepadAxisName(e.axis)) + " is from " +
                       (isTrigger(e.axis) ? "0" : "-1") + " to 1");
    if (e.kind == Kind::Resize && (e.position.x < 1 || e.position.y < 1))
        return failure("a size is at least 1 x 1");
    return {e, {}};
}

} // namespace nf
