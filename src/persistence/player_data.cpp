/*
 * Fills the record from its arguments without checking any range; the pointer parameter is moved
 * into its member, which spares a reference-count update.
 */
#include "persistence/player_data.h"

#include <utility>

PlayerDATA::PlayerDATA(std::int32_t money, std::shared_ptr<std::vector<std::int32_t>> gunsIHave,
                       std::int32_t gunToUse, std::int32_t higherKills, float shotSensitivity,
                       float touchfieldSensitivity)
    : money(money), gunsIHave(std::move(gunsIHave)), GunToUse(gunToUse), higherKills(higherKills),
      shotSensitivity(shotSensitivity), touchfieldSensitivity(touchfieldSensitivity) {}
