#pragma once
// Reads a save record back from the bytes of a save file.
#include "persistence/player_data.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

enum class PlayerReadStatus {
    Loaded,           // a PlayerDATA record
    NotAPlayerRecord, // a well-formed stream whose root is something else
    Malformed,        // not a well-formed stream, or a PlayerDATA without the expected members
};

struct PlayerRead {
    PlayerReadStatus status = PlayerReadStatus::Malformed;
    std::optional<PlayerDATA> record; // when Loaded
    std::string error;                // when Malformed: what is wrong, and where
};

// Accepts any stream a standard MS-NRBF writer may produce for the record (see nrbf_graph.h).
// The root must be a class named "PlayerDATA" holding, by member name in any order, the Int32
// members "money", "GunToUse" and "higherKills", the Single members "shotSensitivity" and
// "touchfieldSensitivity", and "gunsIHave": null or a one-dimensional Int32 array. Other members
// are ignored.
PlayerRead readPlayerRecord(std::span<const std::uint8_t> bytes);
