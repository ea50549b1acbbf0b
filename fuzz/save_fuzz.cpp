// The save file: any bytes through the MS-NRBF record reader. A record it accepts must write
// back and read again as the same record.
#include "fuzz_support.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/player_record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlayerRead read = readPlayerRecord({data, size});
    if (read.status != PlayerReadStatus::Loaded)
        return 0;
    const std::vector<std::uint8_t> written = writePlayerRecord(*read.record, "Fuzz, Version=1");
    const PlayerRead again = readPlayerRecord(written);
    if (again.status != PlayerReadStatus::Loaded)
        nf::fuzz::broken("a record read from a file is written so that it reads back");
    // The JSON text compares floats by their bits' meaning, NaN included.
    if (playerToJson(*again.record) != playerToJson(*read.record))
        nf::fuzz::broken("a record reads back as it was written");
    return 0;
}
