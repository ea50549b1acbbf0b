/*
 * Loads a whole recording into a list when constructed, then hands its events to Input frame by
 * frame. The constructor checks each line's length, the header, the frame order and the end mark,
 * and leaves the event text to parseInputEvent; the first bad line throws, so a player that exists
 * holds only events that parsed. play moves a cursor forward through the list, while eventsAt
 * searches it afresh and leaves the cursor alone. Both rely on the frames never going down.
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
#include <utility>

namespace nf {
namespace {

enum class LineRead { Line, TooLong, End };

// The next line of `in` into `text`, without its line break, and at most kLongestRecordingLine
// bytes of it: a longer line is not read to its end (a file of one endless line is refused as
// soon as it is too long, not after filling the memory). End: no more lines.
LineRead readLine(std::streambuf& in, std::string& text) {
    text.clear();
    for (int c = in.sbumpc(); c != '\n'; c = in.sbumpc()) {
        // A last line without a line break still counts as a line; the next call then finds
        // nothing and returns End.
        if (c == std::char_traits<char>::eof())
            return text.empty() ? LineRead::End : LineRead::Line;
        // A line of exactly the limit passes, because its line break ends the loop before this
        // check. A '\r' before the break counts as a byte.
        if (text.size() == kLongestRecordingLine)
            return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
    return LineRead::Line;
}

// The first word of `words`, and whether another follows it.
std::pair<std::string_view, bool> firstWord(std::string_view words) {
    // min turns npos into the end of the text, so blank input gives an empty word where substr
    // would throw.
    const size_t start = std::min(words.find_first_not_of(' '), words.size());
    const size_t stop = std::min(words.find(' ', start), words.size());
    return {words.substr(start, stop - start),
            words.find_first_not_of(' ', stop) != std::string_view::npos};
}

} // namespace

InputPlayer::InputPlayer(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RecordingError(file.string() + ": cannot open the recording");
    // Throws on each call, so the code after a check can rely on it having held.
    auto fail = [&file](int line, const std::string& problem) {
        throw RecordingError(file.string() + ": line " + std::to_string(line) + ": " + problem);
    };
    std::string text;
    int line = 0;
    int endLine = 0; // the line of the end mark, once read
    for (LineRead read; (read = readLine(*in.rdbuf(), text)) != LineRead::End;) {
        ++line;
        if (read == LineRead::TooLong)
            fail(line, "longer than " + std::to_string(kLongestRecordingLine) + " bytes");
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (line == 1) {
            if (text != kRecordingHeader)
                fail(line, std::string("expected the header \"") + kRecordingHeader + "\"");
            continue;
        }
        // Skipped lines are still counted, so messages give the file's own line numbers. Comments
        // may also follow the end mark, as this comes before that check.
        if (text.empty() || text[0] == '#')
            continue;
        if (endLine)
            fail(line,
                 "an event after the end of the recording (line " + std::to_string(endLine) + ")");
        std::int64_t frame = 0;
        const char* end = text.data() + text.size();
        auto [after, error] = std::from_chars(text.data(), end, frame);
        // The index must be followed by a space or the line's end: "12quit" is refused here, while
        // "12" alone passes and fails later as "no event".
        if (error != std::errc() || frame < 0 || (after != end && *after != ' '))
            fail(line, "expected a frame index (a whole number from 0) first");
        if (!entries_.empty() && frame < entries_.back().frame)
            fail(line, "frame " + std::to_string(frame) + " comes after frame " +
                           std::to_string(entries_.back().frame));
        const std::string_view event(after, end);
        if (const auto [word, more] = firstWord(event); word == kRecordingEnd) {
            if (more)
                fail(line, std::string(kRecordingEnd) + " takes no numbers");
            endFrame_ = frame;
            endLine = line;
            continue;
        }
        const ParsedInputEvent parsed = parseInputEvent(event);
        if (!parsed.event)
            fail(line, parsed.problem);
        entries_.push_back({frame, *parsed.event});
    }
    // An empty file never enters the loop, so the header check there does not see it.
    if (line == 0)
        fail(1, std::string("expected the header \"") + kRecordingHeader + "\"");
}

void InputPlayer::play(std::int64_t frame) {
    // Events of frames that were passed over are dropped, not applied late: with entries at 3, 3
    // and 5, play(4) steps over both 3s and play(5) applies the last.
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

std::int64_t InputPlayer::lastFrame() const {
    return entries_.empty() ? -1 : entries_.back().frame;
}

} // namespace nf
