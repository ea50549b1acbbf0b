#pragma once
// The keys of the preferences store that hold the player's progress. Every read and write of
// them goes through this folder, beside the rule that gives each its meaning; an absent integer
// reads as 0 and an absent string as "". The upgrade level of each gun is kept under the level
// key of its row in the gun table ("1" to "7", upgrade_levels.h).
namespace progress {

inline constexpr const char* kCoinsKey = "coins";       // the coin balance (coin_balance.h)
inline constexpr const char* kAllKillsKey = "allKills"; // kills over all games (kill_totals.h)
inline constexpr const char* kTopKillsKey = "topKills"; // most kills in one game
inline constexpr const char* kLevelKey = "level";       // the player's level
inline constexpr const char* kSkinsKey = "skins";       // owned skins (skins.h)
inline constexpr const char* kAppliedSkinsKey = "gunMaterialsUse"; // the skin of each gun
// The graphics level picked in the settings panel: its index, 0 ("Very Low") to 5 ("Ultra");
// absent until one is picked, and the platform's default level holds.
inline constexpr const char* kQualityLevelKey = "qualityLevel";
inline constexpr const char* kShowFpsKey = "showFps"; // 1: the frame figures show in the HUD

} // namespace progress
