#include "progress/game_start_record.h"

#include "persistence/save_system.h"
#include "progress/owned_guns.h"
#include "progress/stored_sensitivity.h"

namespace progress {
namespace {
// The game start's save writes no path line (the settings panel's does).
constexpr bool kLogPath = false;
} // namespace

PlayerDATA gameStartRecord() {
    if (std::optional<PlayerDATA> record = saveSystem::loadPlayer()) {
        record->shotSensitivity = usableSensitivity(record->shotSensitivity);
        record->touchfieldSensitivity = usableSensitivity(record->touchfieldSensitivity);
        saveSystem::savePlayer(*record, kLogPath);
        // What the store holds now: the same values, unless the save was refused.
        if (std::optional<PlayerDATA> saved = saveSystem::loadPlayer())
            return *saved;
        return *record;
    }
    PlayerDATA first(kFirstPlayMoney, firstOwnedGuns(), 0, 0, kSensitivityNeverSet,
                     kSensitivityNeverSet);
    saveSystem::savePlayer(first, kLogPath);
    return first;
}

} // namespace progress
