#pragma once
// The per-application data directory: where the save file, the preferences store ("prefs.json")
// and the optional "settings.json" live.
#include <filesystem>

namespace nf {

// The data directory in use: the one given to setDataDirectory, else defaultDataDirectory().
// It is created (with its parents) the first time it is asked for after each change; a failure
// to create it is logged once and the path is returned all the same.
std::filesystem::path dataDirectory();

// Uses `directory` from now on (the `--data-dir DIR` option). The preferences store and the
// settings follow: their next use reads them from the new directory.
void setDataDirectory(std::filesystem::path directory);

// $XDG_DATA_HOME/nightfall-strike when that variable holds an absolute path, else
// $HOME/.local/share/nightfall-strike, else "nightfall-strike" under the working directory.
std::filesystem::path defaultDataDirectory();

} // namespace nf
