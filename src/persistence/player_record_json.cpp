/*
 * Converts a record to compact JSON text and back. Writing joins the text by hand in record order;
 * reading parses with nlohmann::json, refuses unknown keys and gives playerFromMembers an adapter
 * that fetches and checks each member by name. Parse errors and faulty members both end as an
 * empty result with a message in the caller's error string.
 */
#include "persistence/player_record_json.h"

#include "persistence/player_members.h"
#include "persistence/save_limits.h"
#include "platform/core/json_number.h"
#include "platform/core/json_preview.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

namespace names = playerDataNames;

std::string floatText(float value) {
    // JSON has no notation for NaN or infinity, so both are written as null.
    if (!std::isfinite(value))
        return "null";
    // "-0" would read back as the integer 0: negative zero keeps its sign as a float text.
    if (value == 0 && std::signbit(value))
        return "-0.0";
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // such as 0.1 rather than 0.100000001. That always fits in 32 characters. No terminator is
    // written, so the end pointer sets the length.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A key of the object `save write` takes that is missing or of the wrong kind.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The `what` text opens the error message, so the same check serves a member and a single array
// entry.
std::int32_t toInt32(const nlohmann::json& value, const std::string& what) {
    static_assert(std::numeric_limits<int>::digits == 31, "int is the record's int32");
    if (!nf::isJsonInt(value))
        throw FieldError(what + " is " + nf::jsonPreview(value) +
                         ", not an integer in int32 range");
    // The range check has to come first, because get converts numbers without one: 4294967296
    // would turn into 0 and 1.5 into 1.
    return value.get<std::int32_t>();
}

// The members of the object, each checked for its kind.
class RecordObject {
public:
    // Keeps a reference, so the JSON object must outlive this adapter.
    explicit RecordObject(const nlohmann::json& object) : object_(object) {}

    std::int32_t int32(std::string_view name) const { return toInt32(at(name), quoted(name)); }

    float single(std::string_view name) const {
        const nlohmann::json& value = at(name);
        if (!nf::isJsonFloat(value))
            throw FieldError(quoted(name) + " is " + nf::jsonPreview(value) +
                             ", not a finite 32-bit float");
        return value.get<float>();
    }

    std::shared_ptr<std::vector<std::int32_t>> int32Array(std::string_view name) const {
        const nlohmann::json& value = at(name);
        if (value.is_null())
            return nullptr;
        if (!value.is_array())
            throw FieldError(quoted(name) + " is " + nf::jsonPreview(value) +
                             ", not null or an array");
        // The size is tested before any entry is converted, so an overlong array is refused for
        // its length even when its entries are faulty too. The cap is the one the save file's
        // reader applies.
        if (value.size() > maxGunsIHaveLength)
            throw FieldError(quoted(name) + " has " + std::to_string(value.size()) +
                             " entries, more than the " + std::to_string(maxGunsIHaveLength) +
                             " allowed");
        auto elements = std::make_shared<std::vector<std::int32_t>>();
        for (std::size_t i = 0; i < value.size(); ++i)
            elements->push_back(toInt32(value[i], quoted(name) + " entry " + std::to_string(i)));
        return elements;
    }

private:
    static std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

    const nlohmann::json& at(std::string_view name) const {
        // Uses find because operator[] on a const object requires the key to exist.
        const auto it = object_.find(name);
        if (it == object_.end())
            throw FieldError("missing key " + quoted(name));
        return *it;
    }

    const nlohmann::json& object_;
};

} // namespace

std::string playerToJson(const PlayerDATA& record) {
    std::string guns = "null";
    if (record.gunsIHave) {
        guns = "[";
        // The first entry gets no comma, so flags 1, 0, 1 give [1,0,1] and an empty vector gives
        // [], distinct from null.
        for (std::size_t i = 0; i < record.gunsIHave->size(); ++i)
            guns += (i ? "," : "") + std::to_string((*record.gunsIHave)[i]);
        guns += "]";
    }
    // Names go in without escaping, which holds as long as the constants contain no quotes,
    // backslashes or control characters.
    auto key = [](std::string_view name) { return "\"" + std::string(name) + "\":"; };
    return "{" + key(names::money) + std::to_string(record.money) + "," + key(names::gunsIHave) +
           guns + "," + key(names::gunToUse) + std::to_string(record.GunToUse) + "," +
           key(names::higherKills) + std::to_string(record.higherKills) + "," +
           key(names::shotSensitivity) + floatText(record.shotSensitivity) + "," +
           key(names::touchfieldSensitivity) + floatText(record.touchfieldSensitivity) + "}";
}

// The error string is written only on failure; on success it keeps whatever the caller had in it.
std::optional<PlayerDATA> playerFromJson(std::string_view text, std::string& error) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = "expected a JSON object, got " + nf::jsonPreview(object);
        return std::nullopt;
    }
    try {
        // Runs before any member is read, so a misspelt key is reported as itself: {"Money":5}
        // gives an unknown key "Money", not a missing key "money".
        for (const auto& [key, value] : object.items())
            if (key != names::money && key != names::gunsIHave && key != names::gunToUse &&
                key != names::higherKills && key != names::shotSensitivity &&
                key != names::touchfieldSensitivity)
                throw FieldError("unknown key \"" + key + "\"");
        // The adapter is a temporary that lasts for this call, and the returned record holds its
        // own values, with nothing pointing back into the JSON object.
        return playerFromMembers(RecordObject(object));
    } catch (const FieldError& e) {
        error = e.what();
        return std::nullopt;
    }
}
