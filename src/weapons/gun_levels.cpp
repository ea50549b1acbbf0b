/*
 * Computes weapon numbers as straight lines over the upgrade level, from a constant table with one
 * row per firearm index. Both public functions clamp the level before using it.
 */
#include "weapons/gun_levels.h"

#include <algorithm>
#include <array>

namespace gun_levels {
namespace {

struct Growth {
    int damageBase, damageStep;
    int rangeBase, rangeStep;
    float intervalBase, intervalStep;
    int magazineBase, magazineStep;
};

constexpr std::array<Growth, kFirearms> kGrowth{{
    {30, 2, 70, 5, 0.85f, -0.02f, 15, 2},   // M1911 ("Glock-17")
    {30, 2, 70, 5, 0.2f, -0.01f, 30, 2},    // AK47
    {70, 2, 30, 5, 1.0f, -0.03f, 5, 1},     // Bennelli
    {35, 2, 70, 5, 0.17f, -0.01f, 30, 2},   // M4
    {15, 2, 80, 5, 0.15f, -0.005f, 100, 2}, // M249
    {25, 2, 50, 5, 0.2f, -0.005f, 40, 2},   // uzi
}};

int clampLevel(int level) {
    return std::clamp(level, 0, kMaxLevel);
}

} // namespace

Numbers firearm(int gunIndex, int level) {
    // The index, unlike the level, is not clamped: at() throws std::out_of_range outside 0 to 5,
    // and a negative index becomes a huge size_t that is refused too.
    const Growth& g = kGrowth.at(static_cast<size_t>(gunIndex));
    const int l = clampLevel(level);
    // In single precision, as level x step + base.
    return {g.damageBase + g.damageStep * l, g.rangeBase + g.rangeStep * l,
            static_cast<float>(l) * g.intervalStep + g.intervalBase,
            g.magazineBase + g.magazineStep * l};
}

// Level 0 gives 4 s and level 10 about 1 s (10 x -0.3 + 4), so the clamp also keeps the time
// positive.
float rocketReload(int level) {
    return static_cast<float>(clampLevel(level)) * -0.3f + 4.0f;
}

} // namespace gun_levels
