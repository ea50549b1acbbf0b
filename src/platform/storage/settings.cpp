#include "platform/storage/settings.h"

#include "platform/core/context.h"
#include "platform/core/json_number.h"
#include "platform/core/json_preview.h"
#include "platform/core/log.h"
#include "platform/core/nearest_names.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/write_behind.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace nf {
namespace {

// A settings file is a handful of lines; a larger one is not meant for us.
constexpr std::size_t maxSettingsBytes = 1u << 20;

struct LoadedSettings {
    std::filesystem::path directory;
    nlohmann::json values = nlohmann::json::object();
};

nlohmann::json readSettings(const std::filesystem::path& file) {
    // Through the stores' reader: in a data folder that could not be made, which has said so in
    // its own line, the file reads as absent instead of failing a second time.
    const FileRead read = readNewest(file, maxSettingsBytes);
    if (read.status == ReadStatus::NotFound)
        return nlohmann::json::object();
    if (read.status != ReadStatus::Ok) {
        logError("cannot read settings file (" + read.error + "); using defaults");
        return nlohmann::json::object();
    }
    std::string why;
    try {
        nlohmann::json parsed = nlohmann::json::parse(read.bytes);
        if (parsed.is_object())
            return parsed;
        why = "it holds " + std::string(parsed.type_name()) + ", not a JSON object";
    } catch (const nlohmann::json::exception& e) {
        why = e.what();
    }
    logError("settings file " + file.string() + " is malformed (" + why + "); using defaults");
    return nlohmann::json::object();
}

// The settings of the current data directory, read again after it changes.
const nlohmann::json& currentSettings() {
    std::optional<LoadedSettings>& loaded = context().get<std::optional<LoadedSettings>>();
    const std::filesystem::path directory = dataDirectory();
    // A failed read is cached as well, as an empty object, so its error is logged once per load
    // and not at each lookup.
    if (!loaded || loaded->directory != directory)
        loaded = LoadedSettings{directory, readSettings(directory / "settings.json")};
    return loaded->values;
}

// The value under `key`, when present; `accepts` tells whether it is of the kind asked for.
template <typename Accepts>
const nlohmann::json* setting(const std::string& key, const char* kind, Accepts accepts) {
    const nlohmann::json& values = currentSettings();
    const auto it = values.find(key);
    if (it == values.end())
        return nullptr;
    // The pointer leads into the cached object and dies when a directory change reloads it, so
    // callers copy the value out at once.
    if (accepts(*it))
        return &*it;
    logWarning("setting \"" + key + "\" is " + jsonPreview(*it) + ", not " + kind +
               "; using the default");
    return nullptr;
}

} // namespace

std::string settingString(const std::string& key, const std::string& fallback) {
    const auto* value = setting(key, "a string", [](const auto& v) { return v.is_string(); });
    return value ? value->get<std::string>() : fallback;
}

float settingFloat(const std::string& key, float fallback) {
    const auto* value =
        setting(key, "a number in float range", [](const auto& v) { return isJsonFloat(v); });
    return value ? value->get<float>() : fallback;
}

float settingPositiveFloat(const std::string& key, float fallback) {
    const auto* value = setting(key, "a number above 0 in float range", [](const auto& v) {
        return isJsonFloat(v) && v.template get<float>() > 0;
    });
    return value ? value->get<float>() : fallback;
}

int settingInt(const std::string& key, int fallback) {
    // A value written as 3.0 is a JSON float, so it is refused and the fallback is used, with a
    // warning.
    const auto* value = setting(key, "an int", [](const auto& v) { return isJsonInt(v); });
    return value ? value->get<int>() : fallback;
}

void warnOfUnknownSettings(const std::vector<std::string>& known) {
    for (const auto& [key, value] : currentSettings().items()) {
        if (std::find(known.begin(), known.end(), key) != known.end())
            continue;
        std::string nearest;
        for (const std::string& name : nearestNames(key, known, 3))
            nearest += (nearest.empty() ? "" : ", ") + ("\"" + name + "\"");
        logWarning("setting " + jsonPreview(key) + " is unknown and ignored" +
                   (nearest.empty() ? "" : "; the nearest known: " + nearest));
    }
}

} // namespace nf
