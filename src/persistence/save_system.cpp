/*
 * Moves one record between memory and the save file, leaving the encoding to the NRBF reader and
 * writer and the file handling to the storage layer. Loading goes through inspectPlayer, which
 * reads and classifies; loadPlayer adds the clean-up, the logging and the setting aside. Saving
 * checks the limits, stages the bytes and then raises the count that generation returns.
 */
#include "persistence/save_system.h"

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/save_limits.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/keep_aside.h"
#include "platform/storage/settings.h"
#include "platform/storage/write_behind.h"

namespace {

// Counts records handed to the writer, not files on disk; a refused save leaves it unchanged.
std::uint64_t savesStaged = 0;

// Why `data` cannot go into a file that reads back, or "" when it can.
std::string whyUnsaveable(const PlayerDATA& data, const std::string& library) {
    // A null array passes, and so do exactly 65536 entries; 65537 are refused.
    if (data.gunsIHave && data.gunsIHave->size() > maxGunsIHaveLength)
        return "the gun array has " + std::to_string(data.gunsIHave->size()) +
               " entries, more than the " + std::to_string(maxGunsIHaveLength) + " a save may hold";
    if (library.size() > maxSaveStringBytes)
        return "the save.libraryName setting is longer than " + std::to_string(maxSaveStringBytes) +
               " bytes";
    return {};
}

} // namespace

std::string saveSystem::savePath() {
    return nf::dataDirectory().string() + "/" + fileName;
}

SaveFileInspection saveSystem::inspectPlayer() {
    // A save still waiting in memory is returned ahead of the file on disk.
    const nf::FileRead file = nf::readNewest(savePath(), maxSaveFileBytes);
    if (file.status == nf::ReadStatus::NotFound)
        return {SaveFileState::Missing, std::nullopt, {}};
    if (file.status != nf::ReadStatus::Ok)
        return {SaveFileState::Unreadable, std::nullopt, file.error};
    PlayerRead read = readPlayerRecord(file.bytes);
    switch (read.status) {
    case PlayerReadStatus::Loaded:
        return {SaveFileState::Loaded, std::move(read.record), {}};
    case PlayerReadStatus::NotAPlayerRecord:
        return {SaveFileState::NotAPlayerRecord, std::nullopt, {}};
    case PlayerReadStatus::Malformed:
        break;
    }
    return {SaveFileState::Unreadable, std::nullopt, std::move(read.error)};
}

std::optional<PlayerDATA> saveSystem::loadPlayer() {
    nf::removeCrashLeftover(savePath());
    SaveFileInspection inspection = inspectPlayer();
    if (inspection.state == SaveFileState::Missing)
        nf::logDebug("save file not found!");
    // A record of another class is someone's data too: kept like a file that cannot be read,
    // rather than replaced by the next save.
    if (inspection.state == SaveFileState::NotAPlayerRecord)
        inspection.error = "its root object is not a PlayerDATA record";
    if (inspection.state == SaveFileState::Unreadable ||
        inspection.state == SaveFileState::NotAPlayerRecord) {
        const std::string path = savePath();
        // keepAsideOrInMemory protects the file as well as supplying the end of the message, so
        // removing this log line would let the next save replace the file.
        nf::logError("save file " + path + " is unreadable (" + inspection.error + "); " +
                     nf::keepAsideOrInMemory(path));
    }
    // Empty for a missing file and a damaged one alike; callers that must tell them apart need
    // inspectPlayer.
    return std::move(inspection.record);
}

bool saveSystem::savePlayer(const PlayerDATA& data, bool logPath) {
    const std::string path = savePath();
    if (logPath)
        nf::logDebug(path);
    const std::string library =
        nf::settingString("save.libraryName",
                          "NightfallStrike, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Checked before staging, because loads see a staged record at once.
    const std::string why = whyUnsaveable(data, library);
    if (!why.empty()) {
        nf::logError("cannot write save file " + path + ": " + why);
        return false;
    }
    // From here the result is true although the disk write is still to come; its failure is not
    // reported to the caller.
    nf::stageFile(path, writePlayerRecord(data, library), "save file");
    ++savesStaged;
    return true;
}

std::uint64_t saveSystem::generation() {
    return savesStaged;
}
