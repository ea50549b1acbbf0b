/*
 * Keeps a flat JSON object of strings and ints in memory and mirrors it to one file in the data
 * directory. The constructor loads and checks that file; after that, getters read values_ alone,
 * and a change goes through stage(), which hands on the whole document again. preferences() holds
 * one store per context and replaces it when the data directory changes.
 */
#include "platform/storage/preferences.h"

#include "platform/core/context.h"
#include "platform/core/json_number.h"
#include "platform/core/json_preview.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/keep_aside.h"
#include "platform/storage/write_behind.h"

namespace nf {
namespace {

// The store holds a few dozen short keys; anything near this size is not our file.
constexpr std::size_t maxStoreBytes = 16u << 20;

// isJsonInt() refuses 3.0 and integers outside int's range, so get<int>() in getInt() is exact for
// loaded values.
bool isStoredValue(const nlohmann::json& value) {
    return value.is_string() || isJsonInt(value);
}

} // namespace

PreferencesFile readPreferencesFile(const std::filesystem::path& directory) {
    PreferencesFile result;
    const FileRead read = readNewest(directory / kPreferencesFileName, maxStoreBytes);
    // A missing file returns before the state becomes Unreadable, so the constructor logs nothing
    // and sets nothing aside.
    if (read.status == ReadStatus::NotFound)
        return result;
    // Set early so that each return below reports Unreadable; only passing every check turns it to
    // Ok.
    result.state = PreferencesFileState::Unreadable;
    if (read.status != ReadStatus::Ok) {
        result.error = read.error;
        return result;
    }
    nlohmann::json parsed;
    try {
        // Malformed text throws, and so does an empty file.
        parsed = nlohmann::json::parse(read.bytes);
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
        return result;
    }
    if (!parsed.is_object()) {
        result.error = "it holds " + std::string(parsed.type_name()) + ", not a JSON object";
        return result;
    }
    // One bad value refuses the whole file: {"a":1,"b":2.5} fails on b, and a is not loaded
    // either.
    for (const auto& [key, value] : parsed.items()) {
        if (!isStoredValue(value)) {
            result.error = "key \"" + key + "\" holds " + jsonPreview(value) +
                           ", which is neither a string nor an int";
            return result;
        }
    }
    result.state = PreferencesFileState::Ok;
    result.values = std::move(parsed);
    return result;
}

Preferences::Preferences(std::filesystem::path directory) : directory_(std::move(directory)) {
    const std::filesystem::path file = directory_ / kPreferencesFileName;
    removeCrashLeftover(file);
    PreferencesFile read = readPreferencesFile(directory_);
    if (read.state == PreferencesFileState::Ok) {
        values_ = std::move(read.values);
    } else if (read.state == PreferencesFileState::Unreadable) {
        // Building this message also does the work: keepAsideOrInMemory() runs here, before any
        // stage() can write to the same path and replace the unreadable file.
        logError("preferences store " + file.string() + " is unreadable (" + read.error + "); " +
                 keepAsideOrInMemory(file) + "; starting with an empty store");
    }
}

int Preferences::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    // is_number_integer() also holds for unsigned numbers, which is how the parser stores 5. A
    // missing key and a string both give 0, so hasKey() is needed to tell a stored 0 from none.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string Preferences::getString(const std::string& key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Preferences::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Preferences::setInt(const std::string& key, int value) {
    // Assignment replaces whatever the key held, even a string, after which getString() gives an
    // empty string for it.
    values_[key] = value;
    stage();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    stage();
}

void Preferences::deleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so nothing is staged.
    if (values_.erase(key) > 0)
        stage();
}

void Preferences::stage() const {
    // Keys and strings are meant to be UTF-8; stray bytes become U+FFFD rather than a failure.
    const std::string text = values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    stageFile(directory_ / kPreferencesFileName,
              std::vector<std::uint8_t>(text.begin(), text.end()), "preferences store");
}

Preferences& preferences() {
    std::optional<Preferences>& store = context().get<std::optional<Preferences>>();
    std::filesystem::path directory = dataDirectory();
    // Comparing directories on each call is what makes a changed data directory take effect:
    // emplace() destroys the old store, then loads the new one from its own folder.
    if (!store || store->directory() != directory)
        store.emplace(std::move(directory));
    return *store;
}

} // namespace nf
