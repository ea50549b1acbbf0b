#pragma once
// The save record as one JSON object, for the command-line tools:
//   {"money":70,"gunsIHave":[1,0,0,0,0,0,0],"GunToUse":0,"higherKills":0,
//    "shotSensitivity":1,"touchfieldSensitivity":1}
#include "persistence/player_data.h"

#include <optional>
#include <string>
#include <string_view>

// One line, members in record order. Floats are written as the shortest text that reads back to
// the same float (0.35, not 0.3499999940395355); a non-finite float, which JSON cannot hold, is
// written as null.
std::string playerToJson(const PlayerDATA& record);

// Parses the object playerToJson writes. All six keys are required and no others are allowed;
// ints must fit in int32, floats must be finite numbers, and "gunsIHave" is null or an array of at
// most maxGunsIHaveLength ints. On bad input returns none and says why in `error`.
std::optional<PlayerDATA> playerFromJson(std::string_view text, std::string& error);
