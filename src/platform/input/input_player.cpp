/*
 * Loads a whole recording into a list of events sorted by frame, then feeds them to Input as the
 * frames come round. The constructor checks every line and throws a RecordingError with the file
 * and line at the first bad one, so playing needs no checks. play() moves forward through the list
 * with next_, while eventsAt() and lastFrame() look without moving it.
 */
#include "platform/input/input_player.h"

#include "platform/input/input.h"
#include "platform/input/input_event_text.h"
#include "platform/input/input_recorder.h"
#include "platform/input/recording_error.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace nf {

InputPlayer::InputPlayer(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RecordingError(file.string() + ": cannot open the recording");
    // Always throws, so the code after a call to it can rely on the check having passed.
    auto fail = [&file](int line, const std::string& problem) {
        throw RecordingError(file.string() + ": line " + std::to_string(line) + ": " + problem);
    };
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // The file is opened in binary mode, so a Windows line ending leaves its '\r' here.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // The header must be the very first line; comments and blank lines are skipped only after
        // it.
        if (line == 1) {
            if (text != kRecordingHeader)
                fail(line, std::string("expected the header \"") + kRecordingHeader + "\"");
            continue;
        }
        if (text.empty() || text[0] == '#')
            continue;
        std::int64_t frame = 0;
        const char* end = text.data() + text.size();
        auto [after, error] = std::from_chars(text.data(), end, frame);
        // The number must end at a space or at the end of the line: "12abc" is refused.
        if (error != std::errc() || frame < 0 || (after != end && *after != ' '))
            fail(line, "expected a frame index (a whole number from 0) first");
        // Equal frames are allowed and keep their file order. The rising order is what play() and
        // the binary search in eventsAt() depend on.
        if (!entries_.empty() && frame < entries_.back().frame)
            fail(line, "frame " + std::to_string(frame) + " comes after frame " +
                           std::to_string(entries_.back().frame));
        const ParsedInputEvent parsed = parseInputEvent(std::string_view(after, end));
        if (!parsed.event)
            fail(line, parsed.problem);
        entries_.push_back({frame, *parsed.event});
    }
    // An empty file never enters the loop, so its missing header is reported here.
    if (line == 0)
        fail(1, std::string("expected the header \"") + kRecordingHeader + "\"");
}

// Call with rising frame numbers, after Input::beginFrame(). With entries at frames 3, 5 and 5, a
// first call of play(5) passes over the one at 3 without applying it and applies the other two.
void InputPlayer::play(std::int64_t frame) {
    while (next_ < entries_.size() && entries_[next_].frame < frame)
        ++next_;
    for (; next_ < entries_.size() && entries_[next_].frame == frame; ++next_)
        Input::apply(entries_[next_].event);
}

std::vector<InputEvent> InputPlayer::eventsAt(std::int64_t frame) const {
    std::vector<InputEvent> result;
    auto first = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                  [](const Entry& e, std::int64_t f) { return e.frame < f; });
    for (; first != entries_.end() && first->frame == frame; ++first)
        result.push_back(first->event);
    return result;
}

// -1 means no events, which no real frame can be mistaken for, as frames start at 0.
std::int64_t InputPlayer::lastFrame() const {
    return entries_.empty() ? -1 : entries_.back().frame;
}

} // namespace nf
