/*
 * Pins down the edit distance between two names and the ranking by it, which finds the known names
 * closest to a mistyped one.
 */
#include "platform/core/nearest_names.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

TEST(NearestNames, EditDistanceCountsInsertionsRemovalsAndChanges) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t distance;
    };
    const Case cases[] = {
        {"", "", 0},
        {"", "abc", 3},
        {"abc", "", 3},
        {"probe.enabled", "probe.enabled", 0},
        {"probe.enable", "probe.enabled", 1},   // one removed
        {"probe.enabledd", "probe.enabled", 1}, // one added
        {"probe.enabeld", "probe.enabled", 2},  // two swapped: two changes
        {"Probe.Enabled", "probe.enabled", 2},  // case counts
        {"kitten", "sitting", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        // Swapping the names turns insertions into removals, so the count must stay the same.
        EXPECT_EQ(editDistance(c.b, c.a), c.distance) << "either way: " << c.b << " / " << c.a;
    }
}

TEST(NearestNames, NearestFirstTiesInTheirOrderAndNoMoreThanAsked) {
    const std::vector<std::string> known{"ads.loadSeconds", "ads.showSeconds", "probe.enabled",
                                         "probe.address"};
    // One missing letter puts ads.showSeconds at 1; turning show into load costs 4 more, so
    // ads.loadSeconds is at 5 and comes second.
    EXPECT_EQ(nearestNames("ads.showSecond", known, 2),
              (std::vector<std::string>{"ads.showSeconds", "ads.loadSeconds"}));
    // "ab" is 2 from "abcd" and "abxy" alike: the first listed comes first.
    EXPECT_EQ(nearestNames("ab", {"abxy", "zzzz", "abcd"}, 2),
              (std::vector<std::string>{"abxy", "abcd"}));
    // Asking for more than there are gives the whole list: no name is dropped for being too far
    // away.
    EXPECT_EQ(nearestNames("x", known, 10).size(), known.size());
    EXPECT_TRUE(nearestNames("x", {}, 3).empty());
}

} // namespace
} // namespace nf
