#pragma once
// The numbers of the six firearms by upgrade level: each grows (or, for the fire interval,
// shrinks) by a fixed step per level from its level-0 base. Gun indices 0 to 5 are the pistol,
// AK-74, shotgun, M4, machine gun and Uzi; the rocket launcher (6) has only a reload time.
namespace gun_levels {

inline constexpr int kFirearms = 6;
inline constexpr int kRocketLauncher = 6;
inline constexpr int kMaxLevel = 10;

struct Numbers {
    int damage = 0;     // per hit
    int range = 0;      // [Units: m]
    float interval = 0; // [Units: s] between shots
    int magazine = 0;   // bullets
};

// Level `level` of firearm `gunIndex` (0 to 5). A level outside 0 to 10 is taken as the nearest
// end, so that a store edited by hand never gives an empty magazine or a negative interval.
Numbers firearm(int gunIndex, int level);
// [Units: s] the rocket launcher's reload time at `level` (taken into 0 to 10 as above).
float rocketReload(int level);

} // namespace gun_levels
