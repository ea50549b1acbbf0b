#pragma once
// Gun skins: materials for the guns, bought with coins. Material 0, the plain finish, is owned by
// every player; materials 1 to 8 are sold. Two strings keep them: "skins", one '1' (owned) or
// '0' per material, and "gunMaterialsUse", one decimal digit per gun index, the material that
// gun wears.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// The owned materials of a first start: only material 0, among nine.
inline constexpr const char* kFirstOwnedSkins = "100000000";
// [Units: coins] the prices of materials 1 to 8.
inline constexpr std::array<int, 8> kSkinPrices = {15000, 25000, 5000,  10250,
                                                   7900,  20000, 16500, 18500};

// Whether "skins" is stored (the skins panel has run before).
bool skinsStored();
// A first start: the first owned skins, and the plain finish on every gun.
void initialiseSkins();
std::string ownedSkins();
void setOwnedSkins(const std::string& skins);
std::string appliedSkinsText();
void setAppliedSkins(const std::string& applied);

// The material of each gun in an applied-skins string, by position: none where the character is
// no decimal digit (only a damaged store holds one).
std::vector<std::optional<int>> appliedSkins(std::string_view applied);
// The same, of the stored string (empty when absent: no gun is painted).
std::vector<std::optional<int>> appliedSkins();

} // namespace progress
