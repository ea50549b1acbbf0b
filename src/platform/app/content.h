#pragma once
// Where the game's data files are: the scenes (scenes/scenes.json lists the scene files by build
// index) and their prefabs (scenes/prefabs/).
#include <filesystem>
#include <string>
#include <vector>

namespace nf {

struct Content {
    std::filesystem::path scenesDir;
    std::vector<std::filesystem::path> sceneFiles; // by build index
};

// Finds the content: `preferred` when given, else $NIGHTFALL_CONTENT, else the installed data
// folder, else the source tree the program was built from. Throws std::runtime_error with a
// clear message when no usable scenes/scenes.json is found or it is malformed.
Content findContent(const std::string& preferred, const std::filesystem::path& installedDir,
                    const std::filesystem::path& sourceDir);

} // namespace nf
