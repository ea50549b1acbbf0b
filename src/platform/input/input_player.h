#pragma once
// Feeds a recording (see docs/recordings.md) back into Input: at each frame index, the events that
// were applied in that frame, in their order. A headless run with the same seed, the same fixed
// frame time and the recording replays the recorded game exactly.
#include "platform/input/input_event.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace nf {

class InputPlayer {
public:
    // Reads and checks the whole file; throws RecordingError naming the first bad line (a
    // missing or unknown header, a bad event, a frame index below the one before it, a line
    // longer than kLongestRecordingLine, an event after the end line).
    explicit InputPlayer(const std::filesystem::path& file);

    // Applies to Input the events recorded for `frame` (frames are played in increasing order;
    // a frame before the last one played finds nothing).
    void play(std::int64_t frame);
    // The events recorded for `frame`, without applying them.
    std::vector<InputEvent> eventsAt(std::int64_t frame) const;
    // The last frame with an event, or -1 for an empty recording.
    std::int64_t lastFrame() const;
    // The frame recording stopped before, which is the number of frames recorded, when the
    // recording says so (its end line; recordings made before there was one do not).
    std::optional<std::int64_t> endFrame() const { return endFrame_; }

    struct Entry {
        std::int64_t frame; // the engine frame it is applied in, from 0
        InputEvent event;
    };
    // Every event of the recording, in file order (frames never go down).
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::optional<std::int64_t> endFrame_;
    size_t next_ = 0;
};

} // namespace nf
