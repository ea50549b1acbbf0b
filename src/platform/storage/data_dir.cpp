#include "platform/storage/data_dir.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/storage/write_behind.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace nf {
namespace {

// The folder's name is the program's (its AppDescription).
struct DataFolderName {
    std::optional<std::string> name;
};

struct DataDirectoryState {
    std::optional<std::filesystem::path> chosen;
    bool created = false;
};

DataDirectoryState& state() {
    return context().get<DataDirectoryState>();
}

// An engine that named none uses the name given before any engine ran, else "app".
std::string folderName() {
    if (const auto& own = context().get<DataFolderName>().name)
        return *own;
    return startUpContext().get<DataFolderName>().name.value_or("app");
}

// An engine that chose none uses the one chosen before any engine ran (--data-dir, a test's
// scratch folder), else the default.
std::filesystem::path chosenOrDefault(const DataDirectoryState& current) {
    if (current.chosen)
        return *current.chosen;
    if (const auto& startUp = startUpContext().get<DataDirectoryState>().chosen)
        return *startUp;
    return defaultDataDirectory();
}

} // namespace

void setDataFolderName(std::string name) {
    context().get<DataFolderName>().name = std::move(name);
}

std::filesystem::path defaultDataDirectory() {
    const std::string appFolder = folderName();
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / appFolder;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appFolder;
    return std::filesystem::path(appFolder);
}

void setDataDirectory(std::filesystem::path directory) {
    // "dir/" and "dir" are the same folder; dropping the slash keeps joined paths clean.
    if (!directory.has_filename() && directory.has_relative_path())
        directory = directory.parent_path();
    // The same folder again (the program and the app both set it) is no change: a failure to
    // create it stays said once.
    if (state().chosen == directory)
        return;
    state() = DataDirectoryState{std::move(directory), false};
}

std::filesystem::path dataDirectory() {
    DataDirectoryState& current = state();
    std::filesystem::path directory = chosenOrDefault(current);
    if (!current.created) {
        current.created = true;
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec) {
            // One line says it; the stores then live in memory without a failing write each.
            logError("cannot create data directory " + directory.string() + ": " + ec.message() +
                     "; the game plays from memory and saves nothing this run");
            keepFolderInMemoryOnly(directory);
        }
    }
    return directory;
}

} // namespace nf
