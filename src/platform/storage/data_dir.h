#pragma once
// The per-application data directory: where the save file, the preferences store ("prefs.json")
// and the optional "settings.json" live.
#include <filesystem>
#include <string>

namespace nf {

// The data directory in use: the one given to setDataDirectory, else defaultDataDirectory().
// It is created (with its parents) the first time it is asked for after each change; a failure
// to create it is logged once, the stores in it then live in memory only (keepFolderInMemoryOnly)
// and the path is returned all the same.
std::filesystem::path dataDirectory();

// Uses `directory` from now on (the `--data-dir DIR` option). The preferences store and the
// settings follow: their next use reads them from the new directory. Setting the directory in
// use again changes nothing.
void setDataDirectory(std::filesystem::path directory);

// The name of the program's own folder in the per-user data folders, for the running engine
// (or, before any engine, for the engines to come that name none): "app" until set.
void setDataFolderName(std::string name);

// $XDG_DATA_HOME/NAME when that variable holds an absolute path, else $HOME/.local/share/NAME,
// else NAME under the working directory, for the data folder's name.
std::filesystem::path defaultDataDirectory();

} // namespace nf
