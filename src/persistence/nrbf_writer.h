#pragma once
// Serialises a save record into the bytes of the save file.
#include "persistence/player_data.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The whole stream: header (root 1, header id -1, version 1.0), library 2 named `libraryName`,
// the PlayerDATA class with its member types and values, the gun array (id 3) when there is one,
// message end. The array must hold at most maxGunsIHaveLength entries and the library name at most
// maxSaveStringBytes bytes, so that the file reads back (saveSystem checks both).
std::vector<std::uint8_t> writePlayerRecord(const PlayerDATA& record, std::string_view libraryName);
