#pragma once
// Writes the window input of a run to a text file (see docs/recordings.md), one event a line with
// the index of the frame it was applied in, so that InputPlayer can feed it again.
#include "platform/input/input_event.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace nf {

inline constexpr const char* kRecordingHeader = "nightfall-input 1";
// The last event line, "FRAME end": recording stopped before that frame.
inline constexpr const char* kRecordingEnd = "end";
// [Units: bytes] The longest line a recording may hold, its line break not counted; an event
// line is some 60 bytes, so this leaves room for comments and stops a file of one endless line.
inline constexpr std::size_t kLongestRecordingLine = 4096;

class InputRecorder {
public:
    // Creates (or replaces) the file and writes the header; throws RecordingError when it
    // cannot.
    explicit InputRecorder(const std::filesystem::path& file);

    // `frame` counts the engine's frames from 0 and never goes down. Lines reach the file at
    // once, so a run that stops abruptly keeps what it recorded.
    void record(std::int64_t frame, const InputEvent& event);
    // Marks where recording stopped: `frame` is the first frame not recorded, the number of
    // frames run. Nothing is recorded after it.
    void end(std::int64_t frame);

private:
    void writeLine(std::int64_t frame, const std::string& text);

    std::filesystem::path file_;
    std::ofstream out_;
};

} // namespace nf
