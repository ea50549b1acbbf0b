/*
 * Deletes stale temporaries beside the stores, passing over any store that still has unwritten
 * content.
 */
#include "platform/storage/store_leftovers.h"

#include "platform/storage/data_dir.h"
#include "platform/storage/preferences.h"
#include "platform/storage/write_behind.h"

namespace nf {

void removeStoreLeftovers(const std::vector<std::string>& programStores) {
    const std::filesystem::path directory = dataDirectory();
    removeCrashLeftover(directory / kPreferencesFileName);
    // Names must be relative: joining an absolute path would discard `directory`.
    for (const std::string& store : programStores)
        removeCrashLeftover(directory / store);
}

} // namespace nf
