#pragma once
// The preferences store: integers and strings by key, kept across runs in "prefs.json" in a data
// directory. The store lives in memory and is written behind (write_behind.h): the changes of a
// frame make one whole-file write through writeFileAtomically on the writer thread, so a crash at
// any moment leaves the store as it was at the end of some recent frame, never a torn file.
//
// A key holds either an integer or a string. Reading a key that is absent, or that holds the other
// kind, yields the empty value of the kind asked for: getInt gives 0, getString gives "".
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace nf {

// The store's file name in a data directory.
inline constexpr const char* kPreferencesFileName = "prefs.json";

class Preferences {
public:
    // Loads the store kept in `directory`, from memory when its newest content is not on disk
    // yet. A temporary file left by a write that a crash cut short is removed. A store file that
    // cannot be read is logged, kept aside as "prefs.json.unreadable" and the store starts empty;
    // when it cannot be kept aside it stays as it is and the store lives in memory only.
    explicit Preferences(std::filesystem::path directory);

    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool hasKey(const std::string& key) const;

    // Each change holds at once and reaches the disk after the end of the frame. A failed write
    // is logged once; the change still holds in memory for the rest of the run.
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);

    // Every key and value, as a JSON object (keys in sorted order).
    const nlohmann::json& all() const { return values_; }
    const std::filesystem::path& directory() const { return directory_; }

private:
    // Stages the whole store for the writer behind it (write_behind.h).
    void stage() const;

    std::filesystem::path directory_;
    nlohmann::json values_ = nlohmann::json::object();
};

// The store of the current data directory, loaded on first use and again after the data
// directory changes. The reference stays valid; it always reaches the current store.
Preferences& preferences();

enum class PreferencesFileState { Missing, Ok, Unreadable };

struct PreferencesFile {
    PreferencesFileState state = PreferencesFileState::Missing;
    nlohmann::json values = nlohmann::json::object(); // when Ok: only int and string values
    std::string error;                                // why, when Unreadable
};

// Reads "prefs.json" in `directory` (its newest content, see readNewest) without changing
// anything on disk (for tools that show the store). The file is unreadable unless it is a JSON
// object whose values are all strings or integers in int range.
PreferencesFile readPreferencesFile(const std::filesystem::path& directory);

} // namespace nf
