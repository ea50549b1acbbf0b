#pragma once
// Which guns a save record owns: its gunsIHave array holds one flag per gun index, 1 owned and 0
// not; gun 0 is owned from the first save.
#include "persistence/player_data.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace progress {

// The owned flags of `record`, one per gun of the gun table: a record without an array owns gun
// 0 and no other, and a short array owns none of the guns past its end.
std::vector<std::int32_t> ownedGuns(const PlayerDATA& record);
// The owned flags of a first save: gun 0 and no other.
std::shared_ptr<std::vector<std::int32_t>> firstOwnedGuns();

} // namespace progress
