#pragma once
// The last line of the --stats report: "game: " and one line of JSON with the running game's
// own figures at exit (counts, health, score), read by tests and balance runs. The platform
// knows none of them: the game registers each key with a reader that takes the value from the
// live scene. Keys print in the order they were registered; a key registered again keeps its
// place and takes the new reader.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace nf {

class Engine;

using GameFigureReader = std::function<nlohmann::json(Engine&)>;

void addGameFigure(std::string key, GameFigureReader reader);

// "game: {...}\n" with every registered figure read now; empty when none is registered.
std::string gameFiguresReport(Engine& engine);

// Registers figures from a static initialiser (game code, as NF_COMPONENT registers types).
struct GameFigure {
    GameFigure(std::string key, GameFigureReader reader) {
        addGameFigure(std::move(key), std::move(reader));
    }
};

} // namespace nf
