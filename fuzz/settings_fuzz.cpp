// settings.json: any bytes as the settings file, every known key read as each kind.
#include "fuzz_support.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Settings are read again when the data directory changes: two folders taken in turn.
    static int turn = 0;
    const std::filesystem::path folder =
        nf::fuzz::scratch() / ((turn++ % 2) ? "settings-a" : "settings-b");
    std::filesystem::create_directories(folder);
    nf::fuzz::writeFile(folder / "settings.json", data, size);
    nf::setDataDirectory(folder);
    for (const char* key : {"save.libraryName", "ads.gameId", "ads.loadSeconds", "ads.showSeconds",
                            "probe.address", ""}) {
        nf::settingString(key, "fallback");
        nf::settingFloat(key, 1.5f);
        nf::settingInt(key, 3);
    }
    return 0;
}
