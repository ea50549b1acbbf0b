// The settings keys the game reads, and so does not warn of, are the ones the README's settings
// table gives a player: a key added to one and not the other would be a warning for a key that
// works, or a key no player can find.
#include "game/nightfall_app.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The first cell's `key` of each row of the table after the line starting with `heading`.
std::vector<std::string> tableKeys(const std::string& file, const std::string& heading) {
    std::ifstream in(file);
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(heading))
            inTable = true;
        else if (inTable && line.starts_with("| `"))
            keys.push_back(line.substr(3, line.find('`', 3) - 3));
        else if (inTable && !keys.empty() && !line.starts_with("|"))
            break;
    }
    return keys;
}

TEST(SettingsKeys, TheGameKnowsTheKeysOfTheReadmesTable) {
    const std::vector<std::string> documented =
        tableKeys(std::string(NF_SOURCE_DIR) + "/README.md", "Settings (`settings.json`");
    ASSERT_FALSE(documented.empty()) << "the README's settings table was not found";
    EXPECT_EQ(nightfallApp().settings, documented);
}

} // namespace
