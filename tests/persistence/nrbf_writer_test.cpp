/*
 * Compares the bytes from writePlayerRecord with stored hex fixtures, one for a record with a gun
 * array and one for a null array, then checks the length prefix of the library name at sizes
 * around which its byte count changes.
 */
#include "persistence/nrbf_writer.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence_test;

constexpr const char* defaultLibrary =
    "NightfallStrike, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

TEST(NrbfWriter, FirstPlayRecordMatchesTheStandardLayoutByteForByte) {
    EXPECT_EQ(writePlayerRecord(firstPlayRecord(), defaultLibrary), hexFixture("first_play.hex"));
}

TEST(NrbfWriter, RecordWithoutGunArrayHoldsObjectNullAndNoArrayRecord) {
    const PlayerDATA settingsDefaults(0, nullptr, 0, 0, 0.35f, 0.3f);
    EXPECT_EQ(writePlayerRecord(settingsDefaults, defaultLibrary), hexFixture("no_gun_array.hex"));
}

TEST(NrbfWriter, LongStringsGetMultiByteLengthPrefixes) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // Each prefix byte carries seven bits, lowest first, and its top bit says that another byte
    // follows: 200 is 72 + 128, so 0x48 | 0x80 gives 0xC8, then 0x01.
    const Case cases[] = {{0, {0x00}},
                          {127, {0x7F}},
                          {128, {0x80, 0x01}},
                          {200, {0xC8, 0x01}},
                          {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        const Bytes bytes = writePlayerRecord(firstPlayRecord(), std::string(c.length, 'L'));
        // The library name's length follows the header (17 bytes), record type and id (5 bytes).
        const auto start = bytes.begin() + 22;
        const Bytes prefix(start, start + static_cast<std::ptrdiff_t>(c.prefix.size()));
        EXPECT_EQ(prefix, c.prefix) << c.length;
        EXPECT_EQ(bytes[22 + c.prefix.size() + c.length], 0x05) << "class record follows";
    }
}

} // namespace
