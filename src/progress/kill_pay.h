#pragma once
// What a kill and a coin pick-up pay. A kill pays a whole-number draw from its kind's range
// times the count of the running streak: kills less than kStreakGapSeconds apart (the HUD's
// streak counts them and shows its banner). A coin pick-up pays its draw alone.
namespace progress {

// [Units: s] of game time after a kill within which the next kill continues the streak.
inline constexpr float kStreakGapSeconds = 3;

// [Units: coins] a whole-number draw from `from` to `to` - 1.
struct PayRange {
    int from;
    int to;
};
inline constexpr PayRange kSoldierPay{50, 200}; // soldiers and castle guards
inline constexpr PayRange kSpiderPay{20, 100};
inline constexpr PayRange kWolfPay{70, 220};
inline constexpr PayRange kCoinPickUpPay{100, 400}; // no streak multiplier

// One draw from the game's random source.
int drawPay(PayRange range);

} // namespace progress
