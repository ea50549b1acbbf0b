/*
 * Holds one process-wide list of keyed readers and calls them against the given engine only when
 * the report is built.
 */
#include "platform/app/game_figures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nf {
namespace {

struct Figure {
    std::string key;
    GameFigureReader reader;
};

// Filled by static initialisers before main, read at exit: no lock needed.
std::vector<Figure>& figures() {
    // Built on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static std::vector<Figure> all;
    return all;
}

} // namespace

void addGameFigure(std::string key, GameFigureReader reader) {
    auto& all = figures();
    const auto same = std::find_if(all.begin(), all.end(),
                                   [&key](const Figure& figure) { return figure.key == key; });
    if (same != all.end())
        same->reader = std::move(reader);
    else
        all.push_back({std::move(key), std::move(reader)});
}

std::string gameFiguresReport(Engine& engine) {
    if (figures().empty())
        return "";
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const Figure& figure : figures())
        line[figure.key] = figure.reader(engine);
    return "game: " + line.dump() + "\n";
}

} // namespace nf
