#pragma once
// Bounds on what a save file may hold. A first-play save is under 300 bytes; these leave ample
// room while keeping a damaged or hostile file from costing much memory or time.
#include <cstddef>

// Largest save file that is read at all.
inline constexpr std::size_t maxSaveFileBytes = 1u << 20;
// Longest `gunsIHave` array a save may hold (the game has seven guns).
inline constexpr std::size_t maxGunsIHaveLength = 1u << 16;
// Longest string (in UTF-8 bytes) in a save file: library, class and member names.
inline constexpr std::size_t maxSaveStringBytes = 1u << 16;
