#pragma once
// What the platform's application needs to know of the program it runs, handed in by that
// program's main: the platform knows no program of its own. Used for the command line and its
// usage text, the window, the per-user data folder and the program's messages.
#include <string>
#include <vector>

namespace nf {

struct AppDescription {
    std::string program = "app"; // the command's name, in the usage text and before messages
    std::string title = "app";   // the window's title
    // The per-user data folder's name (see platform/storage/data_dir.h).
    std::string dataFolder = "app";
    // What each build index is ("the lobby"), in order: --scene takes 0 to the last. Empty:
    // --scene takes any index, and the content's scene list says whether it is there.
    std::vector<std::string> scenes;
    // The program's own commands beside the game's options ("save show [--data-dir DIR]"), one
    // line each of the usage text.
    std::vector<std::string> commands;
    // The program's own stores in its data folder, by file name ("player.dG6Bdq"); the
    // preferences store is the platform's own. What a crash left of a write of any of them is
    // removed when the game starts (platform/storage/store_leftovers.h).
    std::vector<std::string> storeFiles = {};
    // Every key the program reads from settings.json (see platform/storage/settings.h): a run
    // warns of any other key the file holds. Empty: no such warnings.
    std::vector<std::string> settings = {};
};

} // namespace nf
