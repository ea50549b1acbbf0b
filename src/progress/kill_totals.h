#pragma once
// The kill figures kept over all games and the player's level: "allKills" (kills over all games),
// "topKills" (most kills in one game) and "level", which only ever rises with allKills.
namespace progress {

// The level of a player with no kills; "level" reads 0 until it was first stored.
inline constexpr int kFirstLevel = 1;

int allKills();
int topKills();
int storedLevel();

// Books one kill, the `killsThisGame`-th of this game: one more in allKills (stopping at the int
// limit), and topKills raised to it when this game beats the best.
void recordKill(int killsThisGame);
// A store without "topKills" is a new player's: topKills 0, allKills 0, level 1.
void initialiseKillTotals();

// The level that `allKills` kills give: a / (truncate(a * 0.015f) + 20) + 1, in 32-bit float and
// integer arithmetic; a negative total counts as 0.
int levelForKills(int allKills);

// The stored level before and after raiseLevel().
struct LevelChange {
    int before;
    int after;
};
// Stores the level that allKills give when it is above the stored one.
LevelChange raiseLevel();

} // namespace progress
