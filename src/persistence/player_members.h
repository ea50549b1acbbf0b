#pragma once
// Builds a PlayerDATA from any source that reads the record's members by name: the save file's
// object graph and the JSON of `save write` both do it through this one routine.
#include "persistence/player_data.h"

#include <cstdint>
#include <utility>

// `Members` offers int32(name), int32Array(name) and single(name), each throwing on a missing
// or faulty member. They are read one at a time in record order, so the first faulty member in
// that order is the one reported.
template <class Members> PlayerDATA playerFromMembers(const Members& members) {
    namespace names = playerDataNames;
    const std::int32_t money = members.int32(names::money);
    auto gunsIHave = members.int32Array(names::gunsIHave);
    const std::int32_t gunToUse = members.int32(names::gunToUse);
    const std::int32_t higherKills = members.int32(names::higherKills);
    const float shotSensitivity = members.single(names::shotSensitivity);
    const float touchfieldSensitivity = members.single(names::touchfieldSensitivity);
    return PlayerDATA(money, std::move(gunsIHave), gunToUse, higherKills, shotSensitivity,
                      touchfieldSensitivity);
}
