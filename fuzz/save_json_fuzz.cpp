// The record as JSON (`nightfall save write JSON`): any text through the JSON record reader. A
// record it accepts must print and read again as the same record.
#include "fuzz_support.h"
#include "persistence/player_record_json.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto record =
        playerFromJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!record) {
        if (error.empty())
            nf::fuzz::broken("a refused record says why");
        return 0;
    }
    const std::string printed = playerToJson(*record);
    const auto again = playerFromJson(printed, error);
    if (!again || playerToJson(*again) != printed)
        nf::fuzz::broken("a record prints as JSON that reads back the same");
    return 0;
}
