#pragma once
// Writes the window input of a run to a text file (see RECORDING.md), one event a line with the
// index of the frame it was applied in, so that InputPlayer can feed it again.
#include "platform/input/input_event.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace nf {

inline constexpr const char* kRecordingHeader = "nightfall-input 1";

class InputRecorder {
public:
    // Creates (or replaces) the file and writes the header; throws RecordingError when it
    // cannot.
    explicit InputRecorder(const std::filesystem::path& file);

    // `frame` counts the engine's frames from 0 and never goes down. Lines reach the file at
    // once, so a run that stops abruptly keeps what it recorded.
    void record(std::int64_t frame, const InputEvent& event);

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

} // namespace nf
