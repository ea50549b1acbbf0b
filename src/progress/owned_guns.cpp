/*
 * Reads ownership flags out of a save record and builds the first set.
 */
#include "progress/owned_guns.h"

#include "progress/gun_table.h"

namespace progress {

std::vector<std::int32_t> ownedGuns(const PlayerDATA& record) {
    if (!record.gunsIHave)
        return *firstOwnedGuns();
    std::vector<std::int32_t> owned(static_cast<size_t>(gunCount()), 0);
    // Both bounds matter: a five-flag array leaves guns 5 and 6 at 0, and flags past the table are
    // dropped.
    for (size_t gun = 0; gun < owned.size() && gun < record.gunsIHave->size(); ++gun)
        owned[gun] = (*record.gunsIHave)[gun];
    return owned;
}

// Each call makes a new array, so no two callers share flags.
std::shared_ptr<std::vector<std::int32_t>> firstOwnedGuns() {
    auto owned = std::make_shared<std::vector<std::int32_t>>(static_cast<size_t>(gunCount()), 0);
    (*owned)[0] = 1;
    return owned;
}

} // namespace progress
