#pragma once
// The save record a game starts with. The player controller takes it at every game start, and
// this is the only write of the record at that moment.
#include "persistence/player_data.h"

#include <cstdint>

namespace progress {

// [Units: gun-shop money] the money of a first save.
inline constexpr std::int32_t kFirstPlayMoney = 70;

// The stored record, with a sensitivity never set (0, or no finite number) read as 1 and written
// back so; with no save file, the first-play record (kFirstPlayMoney, only gun 0 owned and in
// use, no kills, both sensitivities 1), written as the new save.
PlayerDATA gameStartRecord();

} // namespace progress
