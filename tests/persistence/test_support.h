/*
 * Supplies the expected bytes, sample records and comparison that the persistence tests share.
 * Stream, built on nrbf::ByteWriter, appends one record or one group of member values per call and
 * returns itself, so calls chain in the order the bytes should stand. It checks neither that order
 * nor whether ids match, which lets a test lay out a stream freely but leaves both to the caller.
 */
#pragma once
// Helpers of the persistence tests: hex fixtures, hand-built streams, record comparison.
#include "persistence/nrbf_byte_writer.h"
#include "persistence/player_data.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace persistence_test {

using Bytes = std::vector<std::uint8_t>;

// Reads a fixture of tests/persistence/data: hex byte pairs, "quoted ASCII text", # comments.
inline Bytes hexFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(NF_TEST_DATA_DIR) / name);
    if (!in)
        throw std::runtime_error("missing fixture " + name);
    Bytes bytes;
    std::string line;
    while (std::getline(in, line)) {
        for (std::size_t i = 0; i < line.size() && line[i] != '#'; ++i) {
            if (std::isspace(static_cast<unsigned char>(line[i])))
                continue;
            // Quoted text is copied character by character, so spaces and # inside it count as
            // data. Setting i to the closing quote lets the loop's own ++i step past it.
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                const std::string text = line.substr(i + 1, close - i - 1);
                bytes.insert(bytes.end(), text.begin(), text.end());
                i = close;
                continue;
            }
            // Two adjacent digits make one byte, so 0A adds 10; the ++i below and the loop's own
            // together pass both digits. Text that is not hex, such as zz, makes stoi throw.
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
            ++i;
        }
    }
    return bytes;
}

inline std::string toString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// An empty list still gives a non-null array, which sameRecord keeps apart from nullptr.
inline std::shared_ptr<std::vector<std::int32_t>> guns(std::vector<std::int32_t> flags) {
    return std::make_shared<std::vector<std::int32_t>>(std::move(flags));
}

inline PlayerDATA firstPlayRecord() {
    return PlayerDATA(70, guns({1, 0, 0, 0, 0, 0, 0}), 0, 0, 1.0f, 1.0f);
}

// Field-by-field equality; the arrays are compared by content.
inline ::testing::AssertionResult sameRecord(const PlayerDATA& a, const PlayerDATA& b) {
    const bool sameGuns = (!a.gunsIHave && !b.gunsIHave) ||
                          (a.gunsIHave && b.gunsIHave && *a.gunsIHave == *b.gunsIHave);
    // Floats are compared with ==, without a tolerance, so a difference in the last bit fails,
    // while -0.0 and 0.0 count as equal.
    if (a.money == b.money && sameGuns && a.GunToUse == b.GunToUse &&
        a.higherKills == b.higherKills && a.shotSensitivity == b.shotSensitivity &&
        a.touchfieldSensitivity == b.touchfieldSensitivity)
        return ::testing::AssertionSuccess();
    auto show = [](const PlayerDATA& r) {
        std::ostringstream text;
        text << "{money " << r.money << ", guns ";
        if (r.gunsIHave)
            for (std::int32_t flag : *r.gunsIHave)
                text << flag << ' ';
        else
            text << "none ";
        text << ", GunToUse " << r.GunToUse << ", higherKills " << r.higherKills << ", shot "
             << r.shotSensitivity << ", touch " << r.touchfieldSensitivity << "}";
        return text.str();
    };
    return ::testing::AssertionFailure() << show(a) << " differs from " << show(b);
}

// Builds streams the way other standard writers might lay them out.
class Stream : public nrbf::ByteWriter {
public:
    using RecordType = nrbf::RecordType;

    // One type byte and four int32 values, 17 bytes in all. rootId has to be the id of the object
    // that forms the root of the stream.
    Stream& header(std::int32_t rootId) {
        record(RecordType::SerializedStreamHeader);
        int32(rootId);
        int32(-1);
        int32(1);
        int32(0);
        return *this;
    }
    Stream& library(std::int32_t id, std::string_view name = "Assembly-CSharp") {
        record(RecordType::BinaryLibrary);
        int32(id);
        string(name);
        return *this;
    }
    // ClassWithMembersAndTypes for the record's six members in record order.
    Stream& playerClass(std::int32_t id, std::int32_t libraryId,
                        std::string_view className = "PlayerDATA") {
        record(RecordType::ClassWithMembersAndTypes);
        int32(id);
        string(className);
        int32(6);
        for (const char* name : {"money", "gunsIHave", "GunToUse", "higherKills", "shotSensitivity",
                                 "touchfieldSensitivity"})
            string(name);
        // Two parallel lists follow the names, with one entry per member. The first marks
        // gunsIHave with 7 as a primitive array and the others with 0 as primitives; the second
        // gives the value or element type, 8 for Int32 and 11 for Single.
        for (std::uint8_t code : {0, 7, 0, 0, 0, 0})
            byte(code);
        for (std::uint8_t code : {8, 8, 8, 8, 11, 11})
            byte(code);
        int32(libraryId);
        return *this;
    }
    // The raw member values of playerClass; gunsRef 0 stands for an ObjectNull record.
    Stream& playerValues(std::int32_t money, std::int32_t gunsRef, std::int32_t gunToUse,
                         std::int32_t higherKills, float shot, float touch) {
        // Just the gun array is a record with its own type byte. The other values are bare, and a
        // reader knows their types from playerClass, so this call belongs directly after it.
        int32(money);
        reference(gunsRef);
        int32(gunToUse);
        int32(higherKills);
        single(shot);
        single(touch);
        return *this;
    }
    Stream& reference(std::int32_t id) {
        if (id == 0) {
            record(RecordType::ObjectNull);
        } else {
            record(RecordType::MemberReference);
            int32(id);
        }
        return *this;
    }
    Stream& int32Array(std::int32_t id, const std::vector<std::int32_t>& elements) {
        record(RecordType::ArraySinglePrimitive);
        // The id has to equal the gunsRef given to playerValues for the array to become that
        // record's guns. The count precedes the element type, and the elements follow without type
        // bytes.
        int32(id);
        int32(static_cast<std::int32_t>(elements.size()));
        byte(8);
        for (std::int32_t element : elements)
            int32(element);
        return *this;
    }
    Stream& end() {
        record(RecordType::MessageEnd);
        return *this;
    }
};

} // namespace persistence_test
