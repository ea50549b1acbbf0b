/*
 * Holds the fixed row of each gun and answers questions about it by index, by model type or by
 * upgrade level. Index lookups lean on isGunIndex, which decides whether gunDef throws and whether
 * isRocketLauncher reads a row at all. A row from gunDef can be handed to firearmNumbers or
 * reloadTime, which clamp the level and then work out base plus step times level. Nothing here
 * changes at run time or touches the preferences store: a gun's level is kept under its row's
 * levelKey by the upgrade functions and passed in.
 */
#include "progress/gun_table.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace progress {
namespace {

// C++ joins these adjacent literals into one string, so each needs its own '\n' or two lines would
// run together; the lone last one leaves an empty line at the end. The text is fixed and does not
// follow upgrades: its 17 rounds equal the row's magazine only at level 1, 15 + 2 x 1.
constexpr const char* kGlockText = "The Glock 17 is a semi-automatic pistol\n"
                                   "designed by the Austrian engineer Gaston Glock.\n"
                                   "It was made for the Austrian army, which\n"
                                   "adopted it in 1982 as its service pistol.\n"
                                   "Its frame is made of polymer, and it has no\n"
                                   "manual safety lever on the side.\n"
                                   "Police and armies of many countries have\n"
                                   "carried it since, and it is one of the most\n"
                                   "common pistols in the world.\n"
                                   "It holds 17 rounds in a standard magazine.\n"
                                   "Calibre: 9x19 mm Parabellum\n"
                                   "Overall length: 202 mm\n"
                                   "Barrel length: 114 mm\n"
                                   "Weight: 705 g with an empty magazine\n"
                                   "\n";

// Prose for display: no figure in it feeds the row, whose damage, range and magazine are set
// separately, so editing one leaves the other as it was.
constexpr const char* kAk74Text = "The AK-74 is an assault rifle designed by\n"
                                  "Mikhail Kalashnikov's bureau in the Soviet\n"
                                  "Union in the early 1970s.\n"
                                  "It replaced the AKM and fires a smaller,\n"
                                  "faster round than its forerunner.\n"
                                  "It was made at the Izhmash works in Izhevsk\n"
                                  "and first saw combat in Afghanistan.\n"
                                  "It became the standard rifle of the Soviet\n"
                                  "army and of many armies that followed it.\n"
                                  "Its muzzle brake keeps the rifle steady in bursts of fire.\n"
                                  "Calibre: 5.45x39 mm\n"
                                  "Overall length: 943 mm\n"
                                  "Barrel length: 415 mm\n"
                                  "Weight: 3.3 kg without a magazine\n"
                                  "\n";

// The seven shells named here are what the row gives at level 2, 5 + 1 x 2; at level 10 its
// magazine is 15.
constexpr const char* kBenelliText = "The Benelli M4 is a semi-automatic shotgun\n"
                                     "made by the Italian company Benelli Armi in\n"
                                     "Urbino.\n"
                                     "It was designed for the United States\n"
                                     "Marine Corps, which chose it in 1999 as its\n"
                                     "combat shotgun.\n"
                                     "It cycles with gas taken from the barrel,\n"
                                     "which keeps it running with many kinds of\n"
                                     "shells. Armies and police units in many\n"
                                     "countries use it today.\n"
                                     "Its stock can be swapped for a shorter one.\n"
                                     "The tube holds seven shells.\n"
                                     "Calibre: 12 gauge\n"
                                     "Overall length: 1010 mm\n"
                                     "Barrel length: 470 mm\n"
                                     "Weight: 3.8 kg\n"
                                     "\n";

// Belongs to the row "M4" at index 3. "Benelli-M4" at index 2 is the shotgun, so a text search for
// M4 finds both.
constexpr const char* kM4Text = "The M4 carbine is a shorter, lighter form\n"
                                "of the M16A2 assault rifle.\n"
                                "It was developed in the United States in the\n"
                                "1980s and made by Colt, later also by other\n"
                                "makers for the army.\n"
                                "The United States Army adopted it in 1994,\n"
                                "and it became the main rifle of its combat\n"
                                "units, replacing the M16 in most of them.\n"
                                "More than sixty countries use it.\n"
                                "It takes a wide range of sights and lights on its rails.\n"
                                "Calibre: 5.56x45 mm NATO\n"
                                "Overall length: 840 mm\n"
                                "Barrel length: 370 mm\n"
                                "Weight: 2.9 kg empty\n"
                                "\n";

// The rate of fire in this text is not the one played: the row's interval of 0.15 s makes 400
// shots a minute at level 0, and 0.1 s makes 600 at level 10.
constexpr const char* kM249Text = "The M249 is a light machine gun, the\n"
                                  "American version of the Belgian FN Minimi.\n"
                                  "It was designed by Fabrique Nationale in\n"
                                  "Herstal and made in the United States by\n"
                                  "FN Manufacturing.\n"
                                  "The United States Army adopted it in 1984\n"
                                  "as its squad automatic weapon.\n"
                                  "It feeds from a belt or from a rifle\n"
                                  "magazine, and it has served in every\n"
                                  "American war since the Gulf War.\n"
                                  "It can fire about 800 rounds a minute.\n"
                                  "Calibre: 5.56x45 mm NATO\n"
                                  "Overall length: 1041 mm\n"
                                  "Barrel length: 465 mm\n"
                                  "Weight: 7.5 kg empty\n"
                                  "\n";

// Goes with index 5, although the gun's price of 1300 lies between those of the AK-74 and the
// Benelli-M4: rows stand in index order, not in price order.
constexpr const char* kUziText = "The Uzi is a submachine gun designed by\n"
                                 "Uziel Gal in Israel in the late 1940s.\n"
                                 "It was made by Israel Military Industries\n"
                                 "and entered service with the Israel Defense\n"
                                 "Forces in 1954.\n"
                                 "Its magazine sits in the pistol grip, which\n"
                                 "keeps the weapon short and easy to reload\n"
                                 "in the dark.\n"
                                 "It was sold to armies and police forces in\n"
                                 "more than ninety countries.\n"
                                 "It fires from an open bolt.\n"
                                 "Calibre: 9x19 mm Parabellum\n"
                                 "Overall length: 650 mm with the stock out\n"
                                 "Barrel length: 260 mm\n"
                                 "Weight: 3.5 kg\n"
                                 "\n";

// Goes with the rocket launcher, so it has a rocket weight line and no magazine size, much as its
// row sets a reload time and no magazine.
constexpr const char* kRpg7Text = "The RPG-7 is a portable, reusable anti-tank\n"
                                  "rocket launcher.\n"
                                  "It was designed in the Soviet Union and\n"
                                  "made by the Bazalt company, and it entered\n"
                                  "service with the Soviet army in 1961.\n"
                                  "It fires a rocket-assisted grenade from a\n"
                                  "simple tube carried on the shoulder.\n"
                                  "More than forty countries have used it, and\n"
                                  "it has been made in many of them.\n"
                                  "Its rocket motor lights some metres from the tube.\n"
                                  "Calibre: 40 mm tube\n"
                                  "Overall length: 950 mm\n"
                                  "Barrel length: 950 mm\n"
                                  "Weight: 7 kg unloaded\n"
                                  "Rocket weight: 2.6 kg\n"
                                  "\n";

// A row's position is its gun index, and save records and the applied-skins string hold their data
// by that position. A new row therefore belongs at the end: put in the middle, it would shift the
// flags and skins of all later guns by one. Row 0 must stay the free gun, since firstOwnedGuns
// sets flag 0. Changing a levelKey would lose the levels stored under the old one. Designated
// initialisers must follow the field order of GunDef, and fields left out keep its defaults, so
// the RPG7 row has 0 damage and an empty magazine.
constexpr GunDef kGuns[] = {
    {.displayName = "Glock-17",
     .objectName = "Glock-17",
     .model = "M1911",
     .description = kGlockText,
     .purchasePrice = 0,
     .upgradeBasePrice = 4500,
     .levelKey = "1",
     .damage = {30, 2},
     .range = {70, 5},
     .fireInterval = {0.85f, -0.02f},
     .magazine = {15, 2},
     .shotClip = "shot_glock",
     .reloadAnimator = "M1911Loadbulls",
     .perShotAnimator = "M1911_M249MoveSlide"},
    {.displayName = "AK-74",
     .objectName = "AK-74",
     .model = "AK47",
     .description = kAk74Text,
     .purchasePrice = 450,
     .upgradeBasePrice = 5500,
     .levelKey = "2",
     .damage = {30, 2},
     .range = {70, 5},
     .fireInterval = {0.2f, -0.01f},
     .magazine = {30, 2},
     .shotClip = "shot_ak",
     .reloadAnimator = "AK74_M4_8loadBulls"},
    {.displayName = "Benelli-M4",
     .objectName = "Benelli-M4",
     .model = "Bennelli",
     .description = kBenelliText,
     .purchasePrice = 2500,
     .upgradeBasePrice = 5200,
     .levelKey = "3",
     .damage = {70, 2},
     .range = {30, 5},
     .fireInterval = {1.0f, -0.03f},
     .magazine = {5, 1},
     .shotClip = "shot_benelli",
     .reloadAnimator = "shotGunLoadBennelli"},
    {.displayName = "M4",
     .objectName = "M4",
     .model = "M4",
     .description = kM4Text,
     .purchasePrice = 5000,
     .upgradeBasePrice = 5650,
     .levelKey = "4",
     .damage = {35, 2},
     .range = {70, 5},
     .fireInterval = {0.17f, -0.01f},
     .magazine = {30, 2},
     .shotClip = "shot_m4",
     .reloadAnimator = "AK74_M4_8loadBulls"},
    {.displayName = "M249",
     .objectName = "M249",
     .model = "M249",
     .description = kM249Text,
     .purchasePrice = 20000,
     .upgradeBasePrice = 5450,
     .levelKey = "5",
     .damage = {15, 2},
     .range = {80, 5},
     .fireInterval = {0.15f, -0.005f},
     .magazine = {100, 2},
     .shotClip = "shot_m249",
     .reloadAnimator = "M249LoadBulls",
     .perShotAnimator = "M1911_M249MoveSlide",
     .controllerShotSoundLife = 1.5f},
    {.displayName = "Uzi",
     .objectName = "Uzi",
     .model = "uzi",
     .description = kUziText,
     .purchasePrice = 1300,
     .upgradeBasePrice = 4800,
     .levelKey = "6",
     .damage = {25, 2},
     .range = {50, 5},
     .fireInterval = {0.2f, -0.005f},
     .magazine = {40, 2},
     .shotClip = "shot_uzi",
     .reloadAnimator = "UziLoadBulls",
     .perShotAnimator = "UziMoveBolt",
     .controllerShotSoundLife = 1.5f},
    {.displayName = "RPG7",
     .objectName = "RPG7",
     .model = "RPG7",
     .description = kRpg7Text,
     .purchasePrice = 50000,
     .upgradeBasePrice = 7000,
     .levelKey = "7",
     .kind = GunKind::RocketLauncher,
     .reloadTime = {4.0f, -0.3f},
     .shotClip = "shot_rpg"},
};

// Level 0 gives the bare base numbers. upgradeLevel() starts at 1, so a gun never upgraded is
// already one step above them: 32 bullets for the AK-74, not 30.
constexpr int kLowestLevel = 0;
constexpr int kHighestLevel = 10;

// Both level formulas pass their level through here first: -3 becomes 0, 15 becomes 10 and 4 stays
// 4.
int clampLevel(int level) {
    return std::clamp(level, kLowestLevel, kHighestLevel);
}

} // namespace

// The array has static storage, so this span and the references from gunDef stay valid for the
// whole run and need no owner.
std::span<const GunDef> gunTable() {
    return kGuns;
}

// Cast to int so that loops and checks compare signed with signed; against an unsigned count, an
// index of -1 would turn into a huge number.
int gunCount() {
    return static_cast<int>(std::size(kGuns));
}

// With seven rows, 0 to 6 pass, and -1 and 7 fail. It is the guard to use before subscripting the
// table.
bool isGunIndex(int gun) {
    return gun >= 0 && gun < gunCount();
}

// Code that may hold an index without a gun asks isGunIndex first, as buyUpgrade and
// storedUpgradeLevel do; here such an index ends in an exception.
const GunDef& gunDef(int gun) {
    if (!isGunIndex(gun))
        throw std::out_of_range("no gun has index " + std::to_string(gun));
    // The check above must come first, because subscripting outside the array is undefined
    // behaviour and would not throw by itself.
    return kGuns[gun];
}

// Compares characters, not pointers, because `model` is a string_view. Case and spelling must
// match the row: "uzi" gives 5, while "Uzi", its display name, gives -1.
int gunIndexOfModel(std::string_view model) {
    for (int gun = 0; gun < gunCount(); ++gun)
        if (model == kGuns[gun].model)
            return gun;
    // This value fails isGunIndex, so isRocketLauncher answers false for it, but gunDef throws.
    return -1;
}

bool isRocketLauncher(int gun) {
    // The index test stands on the left so that && skips the table read for an index without a
    // gun.
    return isGunIndex(gun) && kGuns[gun].kind == GunKind::RocketLauncher;
}

// The M4 at level 3 gives damage 35 + 2 x 3 = 41, range 70 + 5 x 3 = 85 m, interval 3 x -0.01 +
// 0.17 = 0.14 s and magazine 30 + 2 x 3 = 36. The rocket launcher's row leaves these fields at
// their defaults, so for it all four come out as 0.
FirearmNumbers firearmNumbers(const GunDef& gun, int level) {
    // The raw level must not be used below: at -20 the AK-74's magazine would be 30 - 40 = -10,
    // and at 30 its interval would be 0.2 - 0.3 = -0.1 s.
    const int l = clampLevel(level);
    // In single precision, as level x step + base.
    return {gun.damage.base + gun.damage.step * l, gun.range.base + gun.range.step * l,
            static_cast<float>(l) * gun.fireInterval.step + gun.fireInterval.base,
            gun.magazine.base + gun.magazine.step * l};
}

// The RPG7 at level 5 takes 5 x -0.3 + 4.0 = 2.5 s. Firearm rows set no reloadTime, so for them
// the result is 0 at any level.
float reloadTime(const GunDef& gun, int level) {
    return static_cast<float>(clampLevel(level)) * gun.reloadTime.step + gun.reloadTime.base;
}

} // namespace progress
