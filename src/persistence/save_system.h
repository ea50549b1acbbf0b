#pragma once
// The save file: one PlayerDATA record in "player.dG6Bdq" in the data directory. A save is held in
// memory and written behind at the end of the frame (platform/storage/write_behind.h); until it
// is on disk, loads are served from memory, so a load always sees the last save. Otherwise every
// load reads the whole file.
#include "persistence/player_data.h"

#include <cstdint>
#include <optional>
#include <string>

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

    // The save file's name in the data directory.
    static constexpr const char* fileName = "player.dG6Bdq";
    // The data directory joined with "/" and fileName.
    static std::string savePath();

    // The record in the save file, or none. A temporary file left by a save that a crash cut
    // short is removed first. No file: the debug line "save file not found!". A
    // file that cannot be read, or whose record is not a PlayerDATA, reads as none with one error
    // line and is renamed aside (to "player.dG6Bdq.unreadable") so the next save cannot destroy
    // it; when it cannot be renamed it stays as it is and the saves of this run stay in memory.
    static std::optional<PlayerDATA> loadPlayer();

    // Replaces the save record with `data`, first writing the path as a debug line when `logPath`.
    // Loads see it at once; the file follows after the end of the frame, written beside the old
    // one and renamed over it, so a crash leaves one or the other whole. A record that could not
    // be read back is refused with an error line (false). A failed file write is logged once by
    // the writer; the record then stays in memory for the rest of the run.
    static bool savePlayer(const PlayerDATA& data, bool logPath);
    // Saves the six record fields of a component that carries them under the record's names
    // (the settings panel), writing the path line first when its kSaveLogsPath says so.
    template <class Source> static bool savePlayer(const Source& player) {
        return savePlayer(PlayerDATA(player.money, player.gunsIHave, player.gunToUse,
                                     player.higherKills, player.shotSensitivity,
                                     player.touchfieldSensitivity),
                          Source::kSaveLogsPath);
    }

    // What the save file holds (its newest content, as loadPlayer sees it), without changing
    // anything on disk (for tools that show it).
    static SaveFileInspection inspectPlayer();

    // Changes with every save of this run, so a reader can tell that the record may have changed
    // without reading it.
    static std::uint64_t generation();
};
