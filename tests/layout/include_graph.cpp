/*
 * Checks folder rules by matching #include lines as text, without a preprocessor. includesOf turns
 * one file's text into Include records, readTree applies it to a whole directory, and
 * findFolderCycle and backEndLeaks walk the records that come out. Headers and paths are compared
 * as plain strings, so an include finds its file only when it is written from the tree's root.
 * Apart from the two constant patterns, nothing is kept between calls.
 */
#include "layout/include_graph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace nf::layout {

// Each line is matched by itself, so an include that #if switches off still counts, while one
// behind // doesn't: only blanks may stand before the #.
std::vector<Include> includesOf(std::string_view text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        // Group 1 is the opening mark, which alone decides `angled`; group 2 is the name between
        // the marks.
        if (std::regex_search(line, m, kInclude))
            found.push_back({m[2].str(), m[1].str() == "<", number});
    }
    return found;
}

std::vector<SourceFile> readTree(const std::filesystem::path& root, const std::string& prefix) {
    std::vector<SourceFile> files;
    // The iterator throws when `root` can't be opened, so a wrong path doesn't pass for an empty
    // tree.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // generic_string gives '/' on every platform, which the folder functions below search for.
        files.push_back({prefix + std::filesystem::relative(entry.path(), root).generic_string(),
                         includesOf(text.str())});
    }
    // Directory order is unspecified. Sorting makes the include reported for each edge the same on
    // every run.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

// The slash is part of the test: "platform/scene" passes, a bare "platform" doesn't.
bool isPlatform(std::string_view path) {
    return path.starts_with("platform/");
}

std::string folderOf(std::string_view path) {
    const size_t first = path.find('/');
    if (first == std::string_view::npos)
        return "";
    if (!isPlatform(path))
        return std::string(path.substr(0, first));
    // A file directly in platform/ has no second slash and gets "", so it belongs to no node.
    const size_t second = path.find('/', first + 1);
    return second == std::string_view::npos ? "" : std::string(path.substr(0, second));
}

// Cuts a game path at its last slash, so a deeper folder is again a node of its own:
// "player/hud/a/b.h" would give "player/hud/a".
std::string subFolderOf(std::string_view path) {
    if (isPlatform(path))
        return folderOf(path);
    const size_t last = path.rfind('/');
    return last == std::string_view::npos ? "" : std::string(path.substr(0, last));
}

std::string findFolderCycle(const std::vector<SourceFile>& files,
                            bool (*inGraph)(std::string_view folder),
                            std::string (*nodeOf)(std::string_view path)) {
    // For each folder, the folders it includes, each with the first include that does it.
    std::map<std::string, std::map<std::string, std::string>> edges;
    for (const SourceFile& file : files) {
        const std::string from = nodeOf(file.path);
        if (from.empty() || !inGraph(from))
            continue;
        for (const Include& include : file.includes) {
            // Angled includes get the same "" as root files, and the next line drops both. An
            // include within one folder is dropped too, so no node has an edge to itself.
            const std::string to = include.angled ? "" : nodeOf(include.header);
            if (to.empty() || to == from || !inGraph(to))
                continue;
            // try_emplace keeps the first reason for an edge and ignores later ones.
            edges[from].try_emplace(to, file.path + ":" + std::to_string(include.line) +
                                            " includes " + include.header);
        }
    }
    // Depth first; a folder met again while it is on the path closes a cycle.
    enum class Mark { New, OnPath, Done };
    // operator[] adds an unseen folder with the zero value, which is New; New must therefore stay
    // the first enumerator.
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<std::string(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        // The recursion may add empty entries to `edges` for folders that include nothing. A
        // std::map keeps its iterators valid on insertion, so this loop and the one that starts
        // the search can go on.
        for (const auto& [next, why] : edges[folder]) {
            if (marks[next] == Mark::OnPath) {
                // Only the path from `next` onward is the cycle: with path x, a, b and an edge
                // back to a, x is left out and the text is "a -> b -> a".
                const auto start = std::find(path.begin(), path.end(), next);
                std::vector<std::string> cycle(start, path.end());
                cycle.push_back(next);
                std::string text, reasons;
                for (size_t i = 0; i < cycle.size(); ++i) {
                    text += (i ? " -> " : "") + cycle[i];
                    if (i + 1 < cycle.size())
                        reasons += "\n  " + edges[cycle[i]][cycle[i + 1]];
                }
                return text + reasons;
            }
            // A Done folder is skipped because all it reaches has been searched without closing a
            // cycle.
            if (marks[next] == Mark::New)
                if (std::string found = visit(next); !found.empty())
                    return found;
        }
        path.pop_back();
        marks[folder] = Mark::Done;
        return std::string();
    };
    // Starting from each folder still New covers parts of the graph that don't touch each other.
    for (const auto& [folder, unused] : edges)
        if (marks[folder] == Mark::New)
            if (std::string found = visit(folder); !found.empty())
                return found;
    return "";
}

// Matches prefixes, with case: "GL/gl.h" is a back end, "glm/glm.hpp" isn't.
bool isBackEndHeader(std::string_view header) {
    static const std::regex kBackEnd(
        R"(^(bt|Bullet|LinearMath/|Recast|Detour|SDL|epoxy/|GL/|GLES))");
    return std::regex_search(std::string(header), kBackEnd);
}

// The map holds pointers into `platform`, which must stay unchanged during the call. A game file's
// own angled includes aren't looked at, only those of the platform headers it reaches.
std::vector<std::string> backEndLeaks(const std::vector<SourceFile>& platform,
                                      const std::vector<SourceFile>& game) {
    std::map<std::string, const SourceFile*> byPath;
    for (const SourceFile& file : platform)
        byPath[file.path] = &file;
    // Breadth first from the game's includes, keeping the chain that reached each header.
    std::map<std::string, std::string> chainTo;
    // `chainTo` is also the visited set: a header is queued only when its chain is first stored,
    // so headers that include each other end the search, and each chain is a shortest one.
    std::vector<std::string> queue;
    for (const SourceFile& file : game)
        for (const Include& include : file.includes)
            if (!include.angled && isPlatform(include.header) &&
                chainTo.try_emplace(include.header, file.path + " -> " + include.header).second)
                queue.push_back(include.header);
    std::vector<std::string> leaks;
    // Indexed because push_back in the body may move the queue's storage.
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto found = byPath.find(queue[next]);
        if (found == byPath.end())
            continue;
        const std::string chain = chainTo[queue[next]];
        for (const Include& include : found->second->includes) {
            if (include.angled && isBackEndHeader(include.header))
                leaks.push_back(chain + " includes <" + include.header + ">");
            else if (!include.angled && isPlatform(include.header) &&
                     chainTo.try_emplace(include.header, chain + " -> " + include.header).second)
                queue.push_back(include.header);
        }
    }
    return leaks;
}

} // namespace nf::layout
