#pragma once
// The #include lines of a source tree, and the two rules the layout keeps with them: no cycle
// between folders (each folder of src/platform, and each game folder under src, is one node; and
// again with each game folder's sub-folders as nodes of their own), and no back-end header
// (Bullet, Recast/Detour, SDL, OpenGL) in a platform header that game code reaches, directly or
// through other platform headers.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nf::layout {

struct Include {
    std::string header; // as written between the quotes or angle brackets
    bool angled = false;
    int line = 0; // 1 for the first line
};

struct SourceFile {
    std::string path; // relative to the tree's root, with '/', e.g. "platform/scene/engine.h"
    std::vector<Include> includes;
};

// The includes of one file's text.
std::vector<Include> includesOf(std::string_view text);
// Every .h and .cpp under `root`, in path order, with paths relative to `root` prefixed by
// `prefix` (so files outside src/ can be named as "app/main.cpp").
std::vector<SourceFile> readTree(const std::filesystem::path& root, const std::string& prefix = "");

// The node of the folder graph a file or project header belongs to: "platform/scene" for
// "platform/scene/engine.h" (subfolders count with their platform folder), "player" for
// "player/hud/strike.h", and "" for a file at the root.
std::string folderOf(std::string_view path);
bool isPlatform(std::string_view path);
// As folderOf, but a game folder's sub-folders are nodes of their own: "player/hud" for
// "player/hud/strike.h", "player" for "player/Controllers.h". The platform's stay as folderOf has
// them.
std::string subFolderOf(std::string_view path);

// One cycle of folder includes among `files` that `inGraph` keeps (both ends), written as
// "a -> b -> a" with, on the lines below, one include that makes each step; empty when none.
// `nodeOf` names the folder of a file or header (folderOf unless given).
std::string findFolderCycle(const std::vector<SourceFile>& files,
                            bool (*inGraph)(std::string_view folder),
                            std::string (*nodeOf)(std::string_view path) = folderOf);

// Whether an angled include names a header of Bullet, Recast/Detour, SDL or OpenGL.
bool isBackEndHeader(std::string_view header);

// Each back-end header that a platform header reachable from a file of `game` includes, as
// "game/x.cpp -> platform/a.h -> platform/b.h includes <bt.h>"; empty when none.
std::vector<std::string> backEndLeaks(const std::vector<SourceFile>& platform,
                                      const std::vector<SourceFile>& game);

} // namespace nf::layout
