// Input recordings: any bytes as a recording for --play. A recording it accepts must write back
// through the recorder and read again as the same events at the same frames, ending where it
// ended.
#include "fuzz_support.h"
#include "platform/input/input_player.h"
#include "platform/input/input_recorder.h"
#include "platform/input/recording_error.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path in = nf::fuzz::scratch() / "in.rec";
    const std::filesystem::path out = nf::fuzz::scratch() / "out.rec";
    nf::fuzz::writeFile(in, data, size);
    std::optional<nf::InputPlayer> read;
    try {
        read.emplace(in);
    } catch (const nf::RecordingError&) {
        return 0;
    }
    {
        nf::InputRecorder recorder(out);
        for (const nf::InputPlayer::Entry& entry : read->entries())
            recorder.record(entry.frame, entry.event);
        if (read->endFrame())
            recorder.end(*read->endFrame());
    }
    try {
        const nf::InputPlayer again(out);
        if (again.entries().size() != read->entries().size())
            nf::fuzz::broken("a recording written again has as many events");
        for (std::size_t i = 0; i < again.entries().size(); ++i)
            if (again.entries()[i].frame != read->entries()[i].frame ||
                !(again.entries()[i].event == read->entries()[i].event))
                nf::fuzz::broken("a recording written again holds the same events");
        if (again.endFrame() != read->endFrame())
            nf::fuzz::broken("a recording written again ends at the same frame");
    } catch (const nf::RecordingError&) {
        nf::fuzz::broken("a recording written from a read one reads back");
    }
    return 0;
}
