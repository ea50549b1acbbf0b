#include "persistence/store_commands.h"

#include "persistence/player_record_json.h"
#include "persistence/save_system.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/preferences.h"
#include "platform/storage/write_behind.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr int done = 0;
constexpr int storeFailed = 1;
constexpr int badUsage = 2;

constexpr const char* usage =
    "usage: nightfall [--data-dir DIR] save show | save write JSON | prefs show";

// False when the data folder cannot be used (a file, a symbolic link loop, a folder that cannot
// be made): the data directory's own error line has said why, and there is nothing to show.
bool dataFolderUsable() {
    std::error_code ec;
    return std::filesystem::is_directory(nf::dataDirectory(), ec);
}

int showSave(std::ostream& out, std::ostream& err) {
    if (!dataFolderUsable())
        return storeFailed;
    const SaveFileInspection inspection = saveSystem::inspectPlayer();
    if (inspection.state == SaveFileState::Unreadable) {
        err << "save file " << saveSystem::savePath() << " is unreadable: " << inspection.error
            << "\n";
        return storeFailed;
    }
    out << (inspection.record ? playerToJson(*inspection.record) : "none") << "\n";
    return done;
}

int writeSave(const std::string& json, std::ostream& err) {
    std::string error;
    const std::optional<PlayerDATA> record = playerFromJson(json, error);
    if (!record) {
        err << "save write: " << error << "\n";
        return badUsage;
    }
    // The save goes to disk behind; a tool waits for it, and a record still in memory afterwards
    // is one the writer could not write.
    const bool saved = saveSystem::savePlayer(*record, false);
    nf::waitForStoreWriter();
    // Both tests are needed: `saved` is false when the record was refused before staging, while
    // hasUnwritten catches one that was staged but did not reach the disk.
    if (!saved || nf::hasUnwritten(saveSystem::savePath())) {
        err << "save write: cannot write " << saveSystem::savePath() << " (see the log)\n";
        return storeFailed;
    }
    return done;
}

int showPreferences(std::ostream& out, std::ostream& err) {
    if (!dataFolderUsable())
        return storeFailed;
    // Read without the store's own load, which would move an unreadable file aside.
    nf::waitForStoreWriter();
    const nf::PreferencesFile file = nf::readPreferencesFile(nf::dataDirectory());
    if (file.state == nf::PreferencesFileState::Unreadable) {
        err << "preferences store in " << nf::dataDirectory().string()
            << " is unreadable: " << file.error << "\n";
        return storeFailed;
    }
    out << file.values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return done;
}

} // namespace

int runStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                err << "--data-dir needs a directory\n" << usage << "\n";
                return badUsage;
            }
            // The increment consumes the directory so that it is not taken for a command word:
            // `save --data-dir d show` leaves just "save" and "show".
            nf::setDataDirectory(args[++i]);
        } else if (args[i].starts_with("--")) {
            err << "unknown option " << args[i] << "\n" << usage << "\n";
            return badUsage;
        } else {
            words.push_back(args[i]);
        }
    }
    // Comparing the whole list rejects extra words: `save show x` ends at the unknown command
    // message.
    if (words == std::vector<std::string>{"save", "show"})
        return showSave(out, err);
    // The JSON must arrive as a single argument; if the shell splits it at spaces, the count is no
    // longer 3.
    if (words.size() == 3 && words[0] == "save" && words[1] == "write")
        return writeSave(words[2], err);
    if (words == std::vector<std::string>{"prefs", "show"})
        return showPreferences(out, err);
    std::string given;
    for (const std::string& word : words)
        given += (given.empty() ? "" : " ") + word;
    err << "unknown command \"" << given << "\"\n" << usage << "\n";
    return badUsage;
}
