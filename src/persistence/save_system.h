#pragma once
// The save file: one PlayerDATA record in "player.dG6Bdq" in the data directory. Every call reads
// or writes the whole file; nothing is cached.
#include "persistence/player_data.h"

#include <optional>
#include <string>

class Controllers;
class SettingsMenu;

enum class SaveFileState {
    Missing,          // no save file: a fresh installation
    Loaded,           // a PlayerDATA record
    NotAPlayerRecord, // a well-formed file whose root object is not a PlayerDATA
    Unreadable,       // a file that could not be read or parsed
};

struct SaveFileInspection {
    SaveFileState state = SaveFileState::Missing;
    std::optional<PlayerDATA> record; // when Loaded
    std::string error;                // when Unreadable: why
};

class saveSystem {
public:
    saveSystem() = delete;

    // The data directory joined with "/player.dG6Bdq".
    static std::string savePath();

    // The record in the save file, or none. No file: the debug line "save file not found!". A
    // file that is not a PlayerDATA reads as none, as if missing. An unreadable file is logged as
    // an error and renamed aside (to "player.dG6Bdq.unreadable") so the next save cannot destroy
    // it.
    static std::optional<PlayerDATA> loadPlayer();

    // Replaces the save file with `data`, first writing the path as a debug line when `logPath`.
    // The new file is written beside the old one and renamed over it, so a crash leaves one or the
    // other whole. A failure is logged as an error and leaves the old file; the result says
    // whether the record was written.
    static bool savePlayer(const PlayerDATA& data, bool logPath);
    // Saves the player controller's six record fields (at every game start), without the path
    // line.
    static bool savePlayer(const Controllers& player);
    // Saves the settings panel's six record fields, after the path as a debug line.
    static bool savePlayer(const SettingsMenu& player);

    // What the save file holds, without changing anything on disk (for tools that show it).
    static SaveFileInspection inspectPlayer();
};
