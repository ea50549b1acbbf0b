/*
 * Checks `readPlayerRecord`, which turns a save in the .NET binary serialization format into a
 * PlayerDATA. The bytes come from hex fixtures, from the project's own writer, or from the
 * `Stream` helper, which lays down records one at a time. A read ends as Loaded with a record, as
 * Malformed with an error text, or as NotAPlayerRecord for a sound stream whose root is something
 * else. The tests move from round trips through unusual but valid layouts to broken, cut and
 * corrupted data.
 */
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/save_limits.h"
#include "platform/core/log.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using namespace persistence_test;
using nrbf::RecordType;

PlayerRead read(const Bytes& bytes) {
    return readPlayerRecord(bytes);
}

::testing::AssertionResult loads(const Bytes& bytes, const PlayerDATA& expected) {
    // The status is tested before the record is used, because a failed read has none; the reader's
    // own message then explains the failure.
    const PlayerRead result = read(bytes);
    if (result.status != PlayerReadStatus::Loaded)
        return ::testing::AssertionFailure() << "not loaded: " << result.error;
    return sameRecord(*result.record, expected);
}

TEST(NrbfReader, ReadsTheFixturesBack) {
    EXPECT_TRUE(loads(hexFixture("first_play.hex"), firstPlayRecord()));

    const PlayerRead noGuns = read(hexFixture("no_gun_array.hex"));
    ASSERT_EQ(noGuns.status, PlayerReadStatus::Loaded) << noGuns.error;
    // A null array in the stream stays a null pointer and does not become an empty array.
    EXPECT_EQ(noGuns.record->gunsIHave, nullptr);
    EXPECT_EQ(noGuns.record->shotSensitivity, 0.35f);
    EXPECT_EQ(noGuns.record->touchfieldSensitivity, 0.3f);
}

TEST(NrbfReader, RoundTripsOddValues) {
    constexpr auto minInt = std::numeric_limits<std::int32_t>::min();
    constexpr auto maxInt = std::numeric_limits<std::int32_t>::max();
    // The longest gun array allowed, so the limit itself must still load.
    std::vector<std::int32_t> longArray(maxGunsIHaveLength);
    // The product is cut to 32 bits, which scatters the values over the whole range, negatives
    // included: i = 1 gives -1640531535.
    for (std::size_t i = 0; i < longArray.size(); ++i)
        longArray[i] = static_cast<std::int32_t>(i * 2654435761u);
    // Between them the rows cover both ends of the Int32 range, an empty, a full and a null gun
    // array, negative zero, the smallest subnormal float (to which 1e-45f rounds) and infinity.
    const PlayerDATA records[] = {
        PlayerDATA(-250, guns({1, 1, 0, 1, 0, 0, 1}), 6, 42, 0.35f, 0.3f),
        PlayerDATA(minInt, guns({}), maxInt, minInt, -0.0f, 1e-45f),
        PlayerDATA(maxInt, guns(longArray), -1, 7, 3.4e38f, std::numeric_limits<float>::infinity()),
        PlayerDATA(0, nullptr, 0, 0, 0.0f, 0.0f),
    };
    for (const PlayerDATA& record : records)
        EXPECT_TRUE(loads(writePlayerRecord(record, "Lib"), record));
}

TEST(NrbfReader, KeepsNotANumberBitForBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PlayerRead result = read(writePlayerRecord(PlayerDATA(1, nullptr, 0, 0, nan, 1), "L"));
    ASSERT_EQ(result.status, PlayerReadStatus::Loaded) << result.error;
    // NaN is not equal even to itself, so the bits are compared instead of the values.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(result.record->shotSensitivity),
              std::bit_cast<std::uint32_t>(nan));
}

// The result shared by the layout tests below: money 12, guns 1, 0, 1, gun 2 in use, 5 kills. Both
// sensitivities, 0.5 and 2, are exact in binary.
const PlayerDATA foreignRecord(12, guns({1, 0, 1}), 2, 5, 0.5f, 2.0f);

TEST(NrbfReader, AcceptsAnyIdsAndTheArrayBeforeTheClassRecord) {
    Stream arrayAfter;
    // The header names 7 as the root and the class record carries that id, with library 5. The
    // second argument of `playerValues` is the id of the gun array, which follows as object 3.
    arrayAfter.header(7).library(5, "Other, Version=2.0").playerClass(7, 5);
    arrayAfter.playerValues(12, 3, 2, 5, 0.5f, 2.0f).int32Array(3, {1, 0, 1}).end();
    EXPECT_TRUE(loads(arrayAfter.bytes(), foreignRecord));

    Stream arrayBefore;
    // Here object 999 is already in the stream when the class record refers to it, so the reader
    // must resolve references backwards as well as forwards.
    arrayBefore.header(1000).library(1).int32Array(999, {1, 0, 1});
    arrayBefore.playerClass(1000, 1).playerValues(12, 999, 2, 5, 0.5f, 2.0f).end();
    EXPECT_TRUE(loads(arrayBefore.bytes(), foreignRecord));
}

TEST(NrbfReader, AcceptsTheGunArrayAsABinaryArray) {
    // The same gun array in the general array record, which spells out its shape, rank and element
    // type.
    for (std::uint8_t shape : {0, 3}) { // single, and single with a lower bound of 0
        Stream s;
        s.header(1).library(2).playerClass(1, 2).playerValues(12, 3, 2, 5, 0.5f, 2.0f);
        s.record(RecordType::BinaryArray);
        s.int32(3);
        s.byte(shape);
        s.int32(1); // rank
        s.int32(3); // length
        // Only shape 3 carries a lower bound; a reader expecting one for shape 0 would swallow the
        // type bytes that follow.
        if (shape == 3)
            s.int32(0); // lower bound
        s.byte(0);      // primitive elements
        s.byte(8);      // Int32
        for (std::int32_t flag : {1, 0, 1})
            s.int32(flag);
        s.end();
        EXPECT_TRUE(loads(s.bytes(), foreignRecord)) << int{shape};
    }
}

TEST(NrbfReader, AcceptsAClassWithIdReusingEarlierMetadata) {
    // Two PlayerDATA objects; the root is the second, which only refers to the first's metadata.
    Stream s;
    // The first object holds money 1 and the root holds 12, so taking the first PlayerDATA instead
    // of the one the header names would fail the comparison.
    s.header(20).library(2).playerClass(10, 2).playerValues(1, 0, 0, 0, 1.0f, 1.0f);
    // This record gives only its own id, 20, and the id of the object whose class description it
    // shares, 10. The values follow at once, with no names or types repeated.
    s.record(RecordType::ClassWithId);
    s.int32(20);
    s.int32(10);
    s.playerValues(12, 30, 2, 5, 0.5f, 2.0f).int32Array(30, {1, 0, 1}).end();
    EXPECT_TRUE(loads(s.bytes(), foreignRecord));
}

TEST(NrbfReader, AcceptsUntypedMembersInAnyOrderAndIgnoresExtraOnes) {
    // ClassWithMembers: no member types, so every value is a record of its own; members are
    // matched by name, and inline strings, null runs and nested objects are read past.
    Stream s;
    s.header(4).library(9);
    s.record(RecordType::ClassWithMembers);
    s.int32(4);
    s.string("PlayerDATA");
    // Ten members, of which six belong to the player; nickname, pet and the two unused ones must
    // be skipped without losing the place in the stream.
    s.int32(10);
    for (const char* name :
         {"touchfieldSensitivity", "nickname", "GunToUse", "gunsIHave", "higherKills", "pet",
          "unusedA", "unusedB", "money", "shotSensitivity"})
        s.string(name);
    // The library id comes after the member names and matches the library record above.
    s.int32(9);
    // Writes a primitive as a record of its own: a type code, 8 for Int32 or 11 for Single, then
    // four bytes. Floats are handed over as their bits so that one helper serves both.
    auto typed = [&s](std::uint8_t type, std::uint32_t bits) {
        s.record(RecordType::MemberPrimitiveTyped);
        s.byte(type);
        s.int32(static_cast<std::int32_t>(bits));
    };
    typed(11, std::bit_cast<std::uint32_t>(2.0f)); // touchfieldSensitivity
    s.record(RecordType::BinaryObjectString);      // nickname
    s.int32(5);
    s.string("ace");
    typed(8, 2);                                          // GunToUse
    // Points forward to the array written as object 6 after the last member.
    s.reference(6);                                       // gunsIHave
    typed(8, 5);                                          // higherKills
    // A system class carries no library id, so its member types are followed directly by the
    // value.
    s.record(RecordType::SystemClassWithMembersAndTypes); // pet: an inline object
    s.int32(8);
    s.string("System.Pet");
    s.int32(1);
    s.string("age");
    s.byte(0);
    s.byte(9); // Int64
    // The Int64 age is written as two halves, the low one first, which makes 3.
    s.int32(3);
    s.int32(0);
    // One record stands for two members, so the reader must move on by the run's count and not by
    // one.
    s.record(RecordType::ObjectNullMultiple256); // unusedA and unusedB
    s.byte(2);
    typed(8, 12);                                  // money
    typed(11, std::bit_cast<std::uint32_t>(0.5f)); // shotSensitivity
    s.int32Array(6, {1, 0, 1}).end();
    EXPECT_TRUE(loads(s.bytes(), foreignRecord));
}

// These streams are well formed, which is why the status is NotAPlayerRecord and not Malformed.
TEST(NrbfReader, RootOfAnotherClassIsNotAPlayerRecord) {
    Stream otherClass;
    otherClass.header(1).library(2).playerClass(1, 2, "GameSettings");
    otherClass.playerValues(12, 0, 2, 5, 0.5f, 2.0f).end();
    EXPECT_EQ(read(otherClass.bytes()).status, PlayerReadStatus::NotAPlayerRecord);

    Stream qualified; // the class name must be exactly PlayerDATA
    qualified.header(1).library(2).playerClass(1, 2, "Game.PlayerDATA");
    qualified.playerValues(12, 0, 2, 5, 0.5f, 2.0f).end();
    EXPECT_EQ(read(qualified.bytes()).status, PlayerReadStatus::NotAPlayerRecord);

    // A root string whose text is the class name must not pass for an object of that class.
    Stream stringRoot;
    stringRoot.header(1);
    stringRoot.record(RecordType::BinaryObjectString);
    stringRoot.int32(1);
    stringRoot.string("PlayerDATA");
    stringRoot.end();
    EXPECT_EQ(read(stringRoot.bytes()).status, PlayerReadStatus::NotAPlayerRecord);
}

// One broken stream: `build` writes it, and `error` is the part of the message that must appear in
// the result.
struct MalformedCase {
    const char* name;
    std::function<void(Stream&)> build;
    const char* error; // a part of the expected message
};

// A small complete stream: header, library, player object, gun array and end record.
void standard(Stream& s) {
    s.header(1).library(2).playerClass(1, 2).playerValues(12, 3, 2, 5, 0.5f, 2.0f);
    s.int32Array(3, {1, 0, 1}).end();
}

// The standard reader stops at the end record: a file with bytes appended (a copy tool's
// padding, a partly overwritten longer file) still holds the player's progress.
TEST(NrbfReader, BytesAfterTheEndRecordAreIgnoredWithADebugLine) {
    Stream plain;
    standard(plain);
    // The tails are a zero byte, a byte equal to the end record's own type code, and a run of 300
    // bytes that are no record type; none of them may be read as a record.
    for (const Bytes& tail : {Bytes{0}, Bytes{0x0B}, Bytes(300, 0xFF)}) {
        Stream s;
        standard(s);
        for (std::uint8_t b : tail)
            s.byte(b);
        nf::LogCapture cap;
        const PlayerRead result = read(s.bytes());
        ASSERT_EQ(result.status, PlayerReadStatus::Loaded) << result.error;
        // The tail must not change the values: the result is compared with a read of the same
        // stream without it.
        EXPECT_TRUE(sameRecord(*result.record, *read(plain.bytes()).record));
        // The line points at the first extra byte, just past the end record.
        EXPECT_TRUE(cap.has(std::to_string(tail.size()) +
                            " bytes after the end of the message are ignored, from byte " +
                            std::to_string(plain.bytes().size())))
            << cap.lines().front();
    }
}

// Each row breaks one rule, and where its text gives a byte position, that position is checked
// too. The messages are matched in part, so a change of wording in the reader may need a change
// here.
TEST(NrbfReader, RejectsMalformedStreamsWithAClearMessage) {
    const MalformedCase cases[] = {
        {"empty", [](Stream&) {}, "at byte 0: the data ends early"},
        {"not a stream", [](Stream& s) { s.record(RecordType::BinaryLibrary); },
         "not a serialization stream"},
        {"version 2.0",
         [](Stream& s) {
             // After the record type come the root id 1, the header id -1, then the major version
             // 2 and the minor version 0.
             s.record(RecordType::SerializedStreamHeader);
             for (std::int32_t v : {1, -1, 2, 0})
                 s.int32(v);
         },
         "format version 2.0"},
        {"root id 0", [](Stream& s) { s.header(0); }, "root object id 0 is not positive"},
        {"unknown record type",
         [](Stream& s) {
             // The header takes 17 bytes, one for its type and four Int32 values, so the bad byte
             // stands at 17; 0x63 is 99.
             s.header(1);
             s.byte(0x63);
         },
         "at byte 17: record type 99 cannot stand at the top level"},
        {"remoting message",
         [](Stream& s) {
             s.header(1);
             s.record(RecordType::MethodCall);
         },
         "record type 21 (MethodCall)"},
        {"negative object id", [](Stream& s) { s.header(1).library(2).playerClass(-1, 2); },
         "object id -1 is not positive"},
        {"duplicate object id",
         [](Stream& s) {
             // The class record and the array both claim id 1.
             s.header(1).library(2).playerClass(1, 2).playerValues(12, 1, 2, 5, 0.5f, 2.0f);
             s.int32Array(1, {1}).end();
         },
         "object id 1 appears twice"},
        {"duplicate library id", [](Stream& s) { s.header(1).library(2).library(2); },
         "library id 2 appears twice"},
        {"unknown library", [](Stream& s) { s.header(1).library(2).playerClass(1, 4); },
         "library id 4 has no library record"},
        {"dangling reference",
         [](Stream& s) {
             // The gun array is given as object 8, but the stream ends without one. That can be
             // known only at the end, since references may point forward.
             s.header(1).library(2).playerClass(1, 2).playerValues(12, 8, 2, 5, 0.5f, 2.0f).end();
         },
         "object 1 refers to object 8, which is not in the stream"},
        {"root missing",
         [](Stream& s) {
             // The header promises object 5, while the only object is 1.
             s.header(5).library(2).playerClass(1, 2).playerValues(12, 0, 2, 5, 0.5f, 2.0f).end();
         },
         "the root object 5 is not in the stream"},
        {"unknown metadata",
         [](Stream& s) {
             s.header(1);
             s.record(RecordType::ClassWithId);
             s.int32(1);
             s.int32(77);
         },
         "refers to metadata 77"},
        {"array as a member value",
         [](Stream& s) {
             // After money the reader expects the value of the gun array; an array there must be a
             // reference, not the array record itself.
             s.header(1).library(2).playerClass(1, 2);
             s.int32(12);
             s.int32Array(3, {1});
         },
         "record type 15 (ArraySinglePrimitive) cannot stand for a value"},
        {"null run over a primitive member",
         [](Stream& s) {
             // The run of two covers the gun array, which may be null, and then GunToUse, an
             // Int32, which may not.
             s.header(1).library(2).playerClass(1, 2);
             s.int32(12);
             s.record(RecordType::ObjectNullMultiple);
             s.int32(2);
         },
         "a run of nulls covers a primitive member"},
        {"null run past the end",
         [](Stream& s) {
             // The array has two elements and the run claims three.
             s.header(1);
             s.record(RecordType::ArraySingleObject);
             s.int32(1);
             s.int32(2);
             s.record(RecordType::ObjectNullMultiple256);
             s.byte(3);
         },
         "a run of nulls goes past the end of its object"},
        {"missing message end",
         [](Stream& s) {
             // Everything is here except the end record, so data that is otherwise complete is
             // still refused.
             s.header(1).library(2).playerClass(1, 2).playerValues(12, 0, 2, 5, 0.5f, 2.0f);
         },
         "the data ends early"},
        {"malformed string length",
         [](Stream& s) {
             // The length starts at byte 22: 17 for the header, one for the record type and four
             // for the library id. Each byte carries seven bits and the fifth would push the value
             // beyond 32.
             s.header(1);
             s.record(RecordType::BinaryLibrary);
             s.int32(2);
             for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x7F})
                 s.byte(b);
         },
         "at byte 22: malformed string length"},
        {"string longer than the cap",
         [](Stream& s) { s.header(1).library(2, std::string(maxSaveStringBytes + 1, 'x')); },
         "more than the 65536 allowed"},
        {"string longer than the data",
         [](Stream& s) {
             // The string promises 50 bytes and the data holds one.
             s.header(1);
             s.record(RecordType::BinaryLibrary);
             s.int32(2);
             s.byte(50);
             s.byte('x');
         },
         "50 more bytes needed, 1 left"},
        {"huge array length",
         [](Stream& s) {
             // The length is refused for its size, not for the data that is lacking after it.
             s.header(1);
             s.record(RecordType::ArraySinglePrimitive);
             s.int32(3);
             s.int32(0x7FFFFFFF);
         },
         "array length 2147483647 is out of range"},
        {"bad primitive type",
         [](Stream& s) {
             s.header(1);
             s.record(RecordType::ArraySinglePrimitive);
             s.int32(3);
             s.int32(1);
             s.byte(18);
         },
         "primitive type 18 is not a primitive value type"},
        {"duplicate member name",
         [](Stream& s) {
             // Members are matched by name, so two of the same name would leave it unclear which
             // value counts.
             s.header(1).library(2);
             s.record(RecordType::ClassWithMembers);
             s.int32(1);
             s.string("PlayerDATA");
             s.int32(2);
             s.string("money");
             s.string("money");
         },
         "member \"money\" appears twice"},
        {"money as a Single",
         [](Stream& s) {
             // The type must match exactly: 12.0 is a whole number, yet it is not converted.
             s.header(1).library(2);
             s.record(RecordType::ClassWithMembers);
             s.int32(1);
             s.string("PlayerDATA");
             s.int32(1);
             s.string("money");
             s.int32(2);
             s.record(RecordType::MemberPrimitiveTyped);
             s.byte(11);
             s.single(12.0f);
             s.end();
         },
         "member \"money\" is not an Int32"},
        {"member missing",
         [](Stream& s) {
             // A class with no members at all; the message names money as the missing one.
             s.header(1).library(2);
             s.record(RecordType::ClassWithMembers);
             s.int32(1);
             s.string("PlayerDATA");
             s.int32(0);
             s.int32(2);
             s.end();
         },
         "PlayerDATA has no member \"money\""},
        {"gun array of Singles",
         [](Stream& s) {
             // The array has the right form and id, but its elements are Singles.
             s.header(1).library(2).playerClass(1, 2).playerValues(12, 3, 2, 5, 0.5f, 2.0f);
             s.record(RecordType::ArraySinglePrimitive);
             s.int32(3);
             s.int32(1);
             s.byte(11);
             s.single(1.0f);
             s.end();
         },
         "member \"gunsIHave\" is not null or a one-dimensional Int32 array"},
        {"gun array as a string",
         [](Stream& s) {
             // The reference to object 3 does resolve, but to a string, so finding the object is
             // not enough; its kind is checked as well.
             s.header(1).library(2).playerClass(1, 2).playerValues(12, 3, 2, 5, 0.5f, 2.0f);
             s.record(RecordType::BinaryObjectString);
             s.int32(3);
             s.string("1,0,1");
             s.end();
         },
         "member \"gunsIHave\" is not null or a one-dimensional Int32 array"},
        {"deep nesting",
         [](Stream& s) {
             // Each Box holds the next one as its only member, 40 deep. The stream stops with all
             // of them open, so the limit of 32 must be met before the data runs out, or another
             // message would appear.
             s.header(1).library(2);
             for (std::int32_t id = 1; id <= 40; ++id) {
                 s.record(RecordType::ClassWithMembers);
                 s.int32(id);
                 s.string("Box");
                 s.int32(1);
                 s.string("inner");
                 s.int32(2);
             }
         },
         "objects nested more than 32 deep"},
    };
    for (const MalformedCase& c : cases) {
        Stream s;
        c.build(s);
        const PlayerRead result = read(s.bytes());
        EXPECT_EQ(result.status, PlayerReadStatus::Malformed) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos)
            << c.name << ": got \"" << result.error << "\"";
        // A refused stream must not hand out a half-filled record.
        EXPECT_FALSE(result.record) << c.name;
    }
}

// Cuts the fixture at every length from 0 to one byte short of the whole. Losing only the last
// byte must fail too, and no cut may pass for a sound stream of another kind.
TEST(NrbfReader, EveryTruncationIsRejected) {
    const Bytes whole = hexFixture("first_play.hex");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const PlayerRead result =
            read(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(result.status, PlayerReadStatus::Malformed) << length;
        EXPECT_FALSE(result.error.empty()) << length;
    }
}

TEST(NrbfReader, CorruptedBytesNeverCrashAndFailWithAMessage) {
    const Bytes whole = hexFixture("first_play.hex");
    // The fixed seed makes the same variants in every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::vector<Bytes> variants;
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
            // Puts each of the four values in turn at every position, which reaches every length,
            // id, count and type byte of the fixture.
            Bytes copy = whole;
            copy[i] = value;
            variants.push_back(std::move(copy));
        }
    for (int i = 0; i < 3000; ++i) {
        Bytes copy = whole;
        // One to four random bytes are written in each copy, so damage in several places at once
        // is covered as well.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            copy[random() % copy.size()] = static_cast<std::uint8_t>(random());
        variants.push_back(std::move(copy));
    }
    for (const Bytes& bytes : variants) {
        const PlayerRead result = read(bytes);
        // The outcome of a variant is not fixed, since a changed byte inside a value may still
        // load. What must hold is the agreement of the parts: an error text exactly when Malformed
        // and a record exactly when Loaded, so NotAPlayerRecord has neither.
        EXPECT_EQ(result.status == PlayerReadStatus::Malformed, !result.error.empty());
        EXPECT_EQ(result.status == PlayerReadStatus::Loaded, result.record.has_value());
    }
}

} // namespace
