/*
 * Writes a recording as text, the header first and then a line for each event or end mark, and
 * throws as soon as the stream fails.
 */
#include "platform/input/input_recorder.h"

#include "platform/input/input_event_text.h"
#include "platform/input/recording_error.h"

namespace nf {

InputRecorder::InputRecorder(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
    out_ << kRecordingHeader << '\n' << std::flush;
    if (!out_)
        throw RecordingError(file_.string() + ": cannot write the recording");
}

void InputRecorder::record(std::int64_t frame, const InputEvent& event) {
    writeLine(frame, formatInputEvent(event));
}

void InputRecorder::end(std::int64_t frame) {
    writeLine(frame, kRecordingEnd);
}

void InputRecorder::writeLine(std::int64_t frame, const std::string& text) {
    // Flushing before the check makes a failed write show at this line; left in the buffer, it
    // could go unnoticed until later.
    out_ << frame << ' ' << text << '\n' << std::flush;
    if (!out_)
        throw RecordingError(file_.string() + ": cannot write the recording");
}

} // namespace nf
