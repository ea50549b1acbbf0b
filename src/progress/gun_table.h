#pragma once
// The guns, one row each, by gun index: the names they are shown and placed under, the model
// component that fires them, what they cost, where their upgrade level is kept, what each level
// makes of them and their sounds. Every per-gun list of the game (owned guns, gun in use, skins,
// gun objects, names, prices, upgrade levels) is in this order.
//
// The scene generator keeps the names, models and clips of these rows in
// scripts/scenegen/gun_table.py; tests/scenes holds the shipped scenes to this table. Adding a gun
// is its model class (weapons/), one row here and the generator's row and shapes.
#include <span>
#include <string_view>

namespace progress {

// A number that a gun's upgrade level changes: base + step x level, with level 0 to 10 (a
// negative step makes it shrink).
template <class T> struct LevelGrowth {
    T base = 0;
    T step = 0;
};

enum class GunKind {
    Firearm,        // fires through the gun base: damage, range, interval and magazine by level
    RocketLauncher, // launches a rocket of its own, one at a time, after a reload time by level
};

struct GunDef {
    const char* displayName = ""; // the shop's and the gun info's name ("Glock-17")
    const char* objectName = "";  // its object among the player's guns and on the shop's stand
    const char* model = "";       // type name of its gun model component ("M1911")
    const char* description = ""; // the gun info's text, lines separated by '\n'
    int purchasePrice = 0;        // [Units: gun-shop money] 0: owned from the first save
    int upgradeBasePrice = 0;     // [Units: coins] the next upgrade costs this x the level
    const char* levelKey = "";    // preferences key of its upgrade level: gun index + 1, decimal
    GunKind kind = GunKind::Firearm;
    LevelGrowth<int> damage = {};         // firearm: per hit, health points
    LevelGrowth<int> range = {};          // firearm: [Units: m] of its hit ray
    LevelGrowth<float> fireInterval = {}; // firearm: [Units: s] between shots, in single precision
    LevelGrowth<int> magazine = {};       // firearm: bullets
    LevelGrowth<float> reloadTime = {};   // rocket launcher: [Units: s], in single precision
    const char* shotClip = "";            // its shot's clip in the game's sound list
    const char* reloadAnimator = "";      // type of the reload animator on its object; "" for none
    const char* perShotAnimator = "";     // type of the animator moving its slide or bolt; "" none
    // [Units: s] how long the single-component gun controller keeps a copy of its shot sound;
    // below 0, the clip's length.
    float controllerShotSoundLife = -1;
};

// The rows by gun index.
std::span<const GunDef> gunTable();
int gunCount();
bool isGunIndex(int gun);
// The row of gun `gun`; std::out_of_range for an index without a gun.
const GunDef& gunDef(int gun);
// The index of the gun whose model component is of type `model`, or -1.
int gunIndexOfModel(std::string_view model);
// Whether gun `gun` is the rocket launcher (false for an index without a gun).
bool isRocketLauncher(int gun);

// A firearm's numbers at one upgrade level.
struct FirearmNumbers {
    int damage = 0;
    int range = 0;      // [Units: m]
    float interval = 0; // [Units: s]
    int magazine = 0;   // bullets
};
// The numbers of firearm `gun` at `level`. A level outside 0 to 10 is taken as the nearest end, so
// that a store edited by hand never gives an empty magazine or a negative interval.
FirearmNumbers firearmNumbers(const GunDef& gun, int level);
// [Units: s] the rocket launcher's reload time at `level`, taken into 0 to 10 as above.
float reloadTime(const GunDef& gun, int level);

} // namespace progress
