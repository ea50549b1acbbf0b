/*
 * Keeps owned and applied skins as two strings in the preferences store and decodes the applied
 * one into a material per gun.
 */
#include "progress/skins.h"

#include "platform/storage/preferences.h"
#include "progress/gun_table.h"
#include "progress/stored_keys.h"

namespace progress {

bool skinsStored() {
    return nf::preferences().hasKey(kSkinsKey);
}

// Overwrites both strings, so it is meant for when skinsStored() is false; seven guns give
// "0000000".
void initialiseSkins() {
    setOwnedSkins(kFirstOwnedSkins);
    setAppliedSkins(std::string(static_cast<size_t>(gunCount()), '0'));
}

std::string ownedSkins() {
    return nf::preferences().getString(kSkinsKey);
}

void setOwnedSkins(const std::string& skins) {
    nf::preferences().setString(kSkinsKey, skins);
}

std::string appliedSkinsText() {
    return nf::preferences().getString(kAppliedSkinsKey);
}

void setAppliedSkins(const std::string& applied) {
    nf::preferences().setString(kAppliedSkinsKey, applied);
}

std::vector<std::optional<int>> appliedSkins(std::string_view applied) {
    std::vector<std::optional<int>> skins;
    // A bad character still takes its place, so later guns keep theirs: "0x3" gives 0, none and 3.
    for (const char digit : applied)
        skins.push_back(digit >= '0' && digit <= '9' ? std::optional<int>(digit - '0')
                                                     : std::nullopt);
    return skins;
}

std::vector<std::optional<int>> appliedSkins() {
    return appliedSkins(appliedSkinsText());
}

} // namespace progress
