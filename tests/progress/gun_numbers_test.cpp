// The numbers of every gun at the upgrade levels that matter: none stored (0), the first, a
// middle one and the last; and levels outside 0 to 10 taken as the nearest end.
#include "progress/gun_table.h"

#include <gtest/gtest.h>

namespace {

progress::FirearmNumbers firearm(int gun, int level) {
    return progress::firearmNumbers(progress::gunDef(gun), level);
}
float rocketReload(int level) {
    return progress::reloadTime(progress::gunDef(6), level);
}

struct LevelCase {
    int gun, level, damage, range;
    float interval;
    int magazine;
};

const LevelCase kCases[] = {
    {0, 0, 30, 70, 0.85f, 15},   {0, 1, 32, 75, 0.83f, 17},    {0, 4, 38, 90, 0.77f, 23},
    {0, 10, 50, 120, 0.65f, 35}, {1, 0, 30, 70, 0.2f, 30},     {1, 1, 32, 75, 0.19f, 32},
    {1, 4, 38, 90, 0.16f, 38},   {1, 10, 50, 120, 0.10f, 50},  {2, 0, 70, 30, 1.0f, 5},
    {2, 1, 72, 35, 0.97f, 6},    {2, 4, 78, 50, 0.88f, 9},     {2, 10, 90, 80, 0.70f, 15},
    {3, 0, 35, 70, 0.17f, 30},   {3, 1, 37, 75, 0.16f, 32},    {3, 4, 43, 90, 0.13f, 38},
    {3, 10, 55, 120, 0.07f, 50}, {4, 0, 15, 80, 0.15f, 100},   {4, 1, 17, 85, 0.145f, 102},
    {4, 4, 23, 100, 0.13f, 108}, {4, 10, 35, 130, 0.10f, 120}, {5, 0, 25, 50, 0.2f, 40},
    {5, 1, 27, 55, 0.195f, 42},  {5, 4, 33, 70, 0.18f, 48},    {5, 10, 45, 100, 0.15f, 60},
};

TEST(GunLevels, EveryFirearmAtLevelsNoneFirstMiddleAndLast) {
    for (const LevelCase& c : kCases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " level " + std::to_string(c.level));
        const progress::FirearmNumbers n = firearm(c.gun, c.level);
        EXPECT_EQ(n.damage, c.damage);
        EXPECT_EQ(n.range, c.range);
        EXPECT_NEAR(n.interval, c.interval, 1e-6f);
        EXPECT_EQ(n.magazine, c.magazine);
    }
}

TEST(GunLevels, TheRocketLauncherReloadsFasterPerLevel) {
    EXPECT_FLOAT_EQ(rocketReload(0), 4.0f);
    EXPECT_FLOAT_EQ(rocketReload(1), 3.7f);
    EXPECT_NEAR(rocketReload(4), 2.8f, 1e-6f);
    EXPECT_NEAR(rocketReload(10), 1.0f, 1e-6f);
}

TEST(GunLevels, ALevelOutsideTheRangeIsTakenAsTheNearestEnd) {
    // A hand-edited store must not give the shotgun an empty magazine (5 + L at L = -5).
    EXPECT_EQ(firearm(2, -5).magazine, 5);
    EXPECT_EQ(firearm(1, 99).magazine, 50);
    EXPECT_NEAR(rocketReload(50), 1.0f, 1e-6f);
}

} // namespace
