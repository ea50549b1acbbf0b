/*
 * Picks one content root and turns its scene list into file paths. An explicit choice, from the
 * caller or the environment, is read at once, so a bad list there throws instead of falling
 * through to the next candidate; the two default folders are passed over when they have no list
 * file. The scene files named in the list are not opened here.
 */
#include "platform/app/content.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace nf {
namespace {

Content readIndex(const std::filesystem::path& root) {
    Content content;
    content.scenesDir = root / "scenes";
    const auto index = content.scenesDir / "scenes.json";
    std::ifstream in(index);
    if (!in)
        throw std::runtime_error(index.string() + ": cannot open the scene list");
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(index.string() + ": not valid JSON: " + e.what());
    }
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array())
        throw std::runtime_error(index.string() +
                                 ": expected { \"scenes\": [\"file.json\", ...] }");
    for (const auto& name : data["scenes"]) {
        if (!name.is_string())
            throw std::runtime_error(index.string() + ": scene entries are file names");
        // Array position becomes the build index, so reordering the list renumbers the scenes.
        content.sceneFiles.push_back(content.scenesDir / name.get<std::string>());
    }
    return content;
}

} // namespace

Content findContent(const std::string& preferred, const std::filesystem::path& installedDir,
                    const std::filesystem::path& sourceDir) {
    if (!preferred.empty())
        return readIndex(preferred);
    if (const char* env = std::getenv("NIGHTFALL_CONTENT"); env && *env)
        return readIndex(env);
    // An empty root is skipped, since it would otherwise probe a path relative to the working
    // directory.
    for (const auto& root : {installedDir, sourceDir})
        if (!root.empty() && std::filesystem::exists(root / "scenes" / "scenes.json"))
            return readIndex(root);
    throw std::runtime_error("cannot find the game's scenes (looked in " + installedDir.string() +
                             " and " + sourceDir.string() + "); give --content DIR");
}

} // namespace nf
