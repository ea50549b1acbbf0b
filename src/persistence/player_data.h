#pragma once
// The save record: the player's gun-shop money, owned guns, gun in use, a kill figure and the two
// control sensitivities. saveSystem keeps exactly one of these in the save file.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class PlayerDATA {
public:
    // The array is shared with the caller, not copied.
    PlayerDATA(std::int32_t money, std::shared_ptr<std::vector<std::int32_t>> gunsIHave,
               std::int32_t gunToUse, std::int32_t higherKills, float shotSensitivity,
               float touchfieldSensitivity);

    // The member order is also the order of the members in the save file.
    std::int32_t money; // gun-shop money, spent only on guns; 70 on first play
    // One flag per gun index, 1 = owned, 0 = not; null when the record has no array.
    std::shared_ptr<std::vector<std::int32_t>> gunsIHave;
    std::int32_t GunToUse;       // gun index 0..6 of the gun in use
    std::int32_t higherKills;    // carried along by every writer
    float shotSensitivity;       // fire-control sensitivity; 0 means not set
    float touchfieldSensitivity; // look sensitivity; 0 means not set
};

// The names the save file and the command-line tools use for the record and its members.
namespace playerDataNames {
inline constexpr std::string_view className = "PlayerDATA";
inline constexpr std::string_view money = "money";
inline constexpr std::string_view gunsIHave = "gunsIHave";
inline constexpr std::string_view gunToUse = "GunToUse";
inline constexpr std::string_view higherKills = "higherKills";
inline constexpr std::string_view shotSensitivity = "shotSensitivity";
inline constexpr std::string_view touchfieldSensitivity = "touchfieldSensitivity";
} // namespace playerDataNames
