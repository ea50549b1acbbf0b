#pragma once
// Lines that services of a running engine print when the main loop ends, after the --stats
// report: a driver of the game (the autoplay bot) says what it did. Each line is asked for at
// exit, while the last scene is still loaded; they print in the order they were added. They
// are kept in the engine's context, so they go with that engine.
#include <functional>
#include <string>

namespace nf {

// `line` returns one line of text without its line break; an empty text prints nothing.
void addExitReport(std::function<std::string()> line);

// Every added line, each followed by a line break.
std::string exitReports();

} // namespace nf
