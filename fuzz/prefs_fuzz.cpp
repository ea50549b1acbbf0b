// The preferences store: any bytes as prefs.json. A store it reads keeps every value through a
// write; a file it cannot read is kept, never lost.
#include "fuzz_support.h"
#include "platform/storage/preferences.h"
#include "platform/storage/write_behind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = nf::fuzz::scratch() / "prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    nf::fuzz::writeFile(folder / "prefs.json", data, size);
    const nf::PreferencesFile before = nf::readPreferencesFile(folder);
    nf::Preferences store(folder);
    if (before.state == nf::PreferencesFileState::Ok && store.all() != before.values)
        nf::fuzz::broken("a readable store loads every value");
    if (before.state == nf::PreferencesFileState::Unreadable &&
        !std::filesystem::exists(folder / "prefs.json.unreadable"))
        nf::fuzz::broken("an unreadable store is kept aside");
    store.setInt("fuzz.count", 7);
    nf::waitForStoreWriter(); // the store is written behind: on disk from here
    nlohmann::json expected = store.all();
    const nf::PreferencesFile after = nf::readPreferencesFile(folder);
    if (after.state != nf::PreferencesFileState::Ok || after.values != expected)
        nf::fuzz::broken("a store written reads back the same");
    return 0;
}
