/*
 * Checks how typed settings are read from settings.json in the current data directory. The getters
 * take a key and a default, and the default comes back when the file, the key or a fitting value
 * is absent. Absence is silent, a misfit value logs a warning per read, and a malformed file logs
 * one error however many reads follow. A separate pass, warnOfUnknownSettings, compares the file's
 * keys with a list of known ones.
 */
#include "platform/core/log.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

using test::writeFile;

TEST(Settings, AbsentFileOrKeyGivesTheDefault) {
    // Not read below, but needed: its constructor makes an empty folder the current data
    // directory, so there is no settings.json to find.
    test::ScopedDataDir dir;
    EXPECT_EQ(settingString("save.libraryName", "lib"), "lib");
    EXPECT_EQ(settingInt("ads.count", 3), 3);
    EXPECT_EQ(settingFloat("probe.timeout", 2.5f), 2.5f);
}

TEST(Settings, ValuesComeFromSettingsJson) {
    test::ScopedDataDir dir;
    // The dots are part of flat key names; there are no nested objects. The fractions 0.25 and 2.5
    // are exact in binary, so the floats can be compared with EXPECT_EQ.
    writeFile(dir / "settings.json",
              R"({"save.libraryName":"MyLib","ads.count":-4,"probe.timeout":0.25,"whole":2})");
    EXPECT_EQ(settingString("save.libraryName", "lib"), "MyLib");
    EXPECT_EQ(settingInt("ads.count", 3), -4);
    EXPECT_EQ(settingFloat("probe.timeout", 2.5f), 0.25f);
    EXPECT_EQ(settingFloat("whole", 0.0f), 2.0f); // an integer is a fine float
    EXPECT_EQ(settingString("missing", "d"), "d");
}

TEST(Settings, WrongKindOfValueWarnsAndGivesTheDefault) {
    test::ScopedDataDir dir;
    // Nothing is converted to fit: the text "3" is not parsed, 1.5 is not cut to 1, and true is
    // not 1. 4294967296 is 2^32, one past the 32-bit range, and would wrap to 0 if narrowed.
    writeFile(dir / "settings.json",
              R"({"name":12,"count":"3","float":1.5,"big":4294967296,"flag":true,"huge":1e300})");
    LogCapture cap;
    EXPECT_EQ(settingString("name", "d"), "d");
    EXPECT_EQ(settingInt("count", 1), 1);
    EXPECT_EQ(settingInt("float", 1), 1);
    EXPECT_EQ(settingInt("big", 1), 1);
    EXPECT_EQ(settingFloat("flag", 0.5f), 0.5f);
    EXPECT_EQ(settingFloat("huge", 0.5f), 0.5f); // beyond float: no infinity
    // One line for each of the six reads above.
    EXPECT_EQ(cap.lines().size(), 6u);
    EXPECT_TRUE(cap.has("setting \"count\" is \"3\", not an int; using the default"));
}

TEST(Settings, ANumberThatMustBeAbove0RefusesZeroAndBelow) {
    test::ScopedDataDir dir;
    // The two values nearest zero test the sign, not the size: 1e-30 is accepted, while -1e-45 is
    // refused.
    writeFile(dir / "settings.json",
              R"({"zero":0,"negative":-2.5,"tiny":1e-30,"whole":3,"text":"5","below":-1e-45})");
    LogCapture cap;
    EXPECT_EQ(settingPositiveFloat("zero", 5), 5);
    EXPECT_EQ(settingPositiveFloat("negative", 5), 5);
    EXPECT_EQ(settingPositiveFloat("text", 5), 5);
    EXPECT_EQ(settingPositiveFloat("below", 5), 5);
    EXPECT_EQ(settingPositiveFloat("tiny", 5), 1e-30f);
    EXPECT_EQ(settingPositiveFloat("whole", 5), 3);
    EXPECT_EQ(settingPositiveFloat("missing", 5), 5);
    // Zero, negative, text and below warn. The missing key gives its default without a line.
    EXPECT_EQ(cap.lines().size(), 4u);
    EXPECT_TRUE(
        cap.has("setting \"zero\" is 0, not a number above 0 in float range; using the default"));
}

TEST(Settings, MalformedFileGivesOneErrorAndTheDefaults) {
    // A number beyond a double is a JSON error of its own kind, caught like a syntax error.
    for (const char* content :
         {"{\"save.libraryName\": ", "[\"not\", \"an object\"]", "{\"ads.showSeconds\": 1e999}"}) {
        test::ScopedDataDir dir;
        // The second content is valid JSON, but an array at the top counts as malformed too.
        writeFile(dir / "settings.json", content);
        LogCapture cap;
        // Two reads of different keys and types follow, yet the failed parse is logged once.
        EXPECT_EQ(settingString("save.libraryName", "lib"), "lib");
        EXPECT_EQ(settingInt("count", 7), 7);
        ASSERT_EQ(cap.lines().size(), 1u) << content;
        EXPECT_NE(cap.lines()[0].find("settings.json is malformed"), std::string::npos);
    }
}

TEST(Settings, AnUnknownKeyIsSaidInOneLineWithTheNearestKnownOnes) {
    const std::vector<std::string> known{"ads.loadSeconds", "ads.showSeconds", "probe.address",
                                         "probe.enabled"};
    struct Case {
        std::string content;
        // The expected log, whole and in order; empty when every key is known.
        std::vector<std::string> lines;
    };
    // Three of the four known keys are named, nearest first. Lines follow key order, not file
    // order: "zz" stands first in the third file but is reported second. The long key is cut to 56
    // characters and "...", and as it resembles no known key it gets the first three of the list.
    const Case cases[] = {
        {R"({"probe.enabled": 0, "probe.enabeld": 0, "ads.showSeconds": 1})",
         {"setting \"probe.enabeld\" is unknown and ignored; the nearest known: "
          "\"probe.enabled\", \"probe.address\", \"ads.loadSeconds\""}},
        {R"({"ads.showSeconds": 1, "probe.enabled": 0})", {}},
        {R"({"zz": 1, "ads.loadsecond": 2})",
         {"setting \"ads.loadsecond\" is unknown and ignored; the nearest known: "
          "\"ads.loadSeconds\", \"ads.showSeconds\", \"probe.address\"",
          "setting \"zz\" is unknown and ignored; the nearest known: \"probe.address\", "
          "\"probe.enabled\", \"ads.loadSeconds\""}},
        // A key of any length is named in a line of bounded length.
        {"{\"" + std::string(100000, 'k') + "\": 1}",
         {"setting \"" + std::string(56, 'k') +
          "... is unknown and ignored; the nearest known: "
          "\"ads.loadSeconds\", \"ads.showSeconds\", \"probe.address\""}},
    };
    for (const Case& c : cases) {
        test::ScopedDataDir dir;
        writeFile(dir / "settings.json", c.content);
        LogCapture cap;
        warnOfUnknownSettings(known);
        // Cut to 80 characters so that a failure does not print the 100000-letter key.
        EXPECT_EQ(cap.lines(), c.lines) << c.content.substr(0, 80);
        // The first two files set the key to 0; the other two lack it, so the default 1 comes
        // back.
        EXPECT_EQ(settingInt("probe.enabled", 1),
                  c.content.find("\"probe.enabled\": 0") != std::string::npos ? 0 : 1)
            << "the known keys still read";
    }
}

TEST(Settings, FollowTheDataDirectory) {
    test::ScopedDataDir first;
    writeFile(first / "settings.json", R"({"name":"first"})");
    EXPECT_EQ(settingString("name", "d"), "first");
    // Becomes the current directory while the first still exists. Its folder is empty, so a value
    // kept from the first file would show as "first" here.
    test::ScopedDataDir second;
    EXPECT_EQ(settingString("name", "d"), "d");
}

} // namespace
} // namespace nf
