#pragma once
// The command line of a program on the platform:
//   PROGRAM [--scene N] [--headless] [--seconds S | --frames N] [--seed N] [--data-dir DIR]
//           [--screenshot FILE] [--size WxH] [--fullscreen] [--gles] [--fixed-step]
//           [--play FILE] [--record FILE] [--timedemo FILE] [--stats] [--watch NAME]
//           [--call FRAME:PATH:Type.method[=N]] [--content DIR] [--sample-every S]
//           [--autoplay] [--log debug|warning] [--help]
//   PROGRAM COMMAND WORDS...   a command of the program's own, its options before or after it
#include "platform/app/app_description.h"
#include "platform/core/log.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nf {

struct AppOptions {
    int scene = 0;                 // build index of the first scene
    bool headless = false;         // no window, no sound device, fixed frame time
    std::optional<double> seconds; // [Units: s] of game frames to run, then quit
    std::optional<long> frames;    // frames to run, then quit
    std::uint64_t seed = 1;        // the game's random source
    std::string dataDir;           // empty: the platform's per-user data folder
    std::string screenshot;        // PNG of the last frame drawn, then quit
    int width = 1280;              // [Units: px] window size
    int height = 720;
    bool fullscreen = false;
    bool gles = false; // draw on OpenGL ES 3.0, as a phone does, instead of desktop OpenGL 3.3
    // A window run steps every frame by the headless run's fixed frame time, so the same seed
    // and frame count give the same pictures.
    bool fixedStep = false;
    std::string playFile;           // recorded input to feed back
    std::string recordFile;         // where to record this run's input
    std::string timedemoFile;       // recorded input to play as fast as frames can be drawn
    bool stats = false;             // print load and tick times and a digest of the state at exit
    std::vector<std::string> watch; // objects whose world position is printed at exit
    // Registered methods to call at given frames: "FRAME:OBJECT/PATH:Type.method[=NUMBER]".
    std::vector<std::string> calls;
    std::string contentDir; // where scenes/ lives; empty: found next to the program
    // [Units: s] of game time between the "sample:" lines of a long run (see sample_report.h);
    // none: no samples.
    std::optional<double> sampleEvery;
    // A bot plays through the on-screen controls (the program installs it; the platform only
    // carries the choice).
    bool autoplay = false;
    // The least kind of log line shown on the terminal: Debug shows every line, Warning only
    // warnings and errors. None: as the environment says (see debugLinesOnTerminal).
    std::optional<LogLevel> log;
    bool help = false; // --help or -h: the usage text, and nothing run
    // The words that are neither options nor their values, in order: the program's own command
    // and its words ("save", "show"). Empty: the game runs.
    std::vector<std::string> command;
    // The options given, by flag, in order ("--data-dir"), so a command can refuse those it
    // does not take.
    std::vector<std::string> given;
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CommandLineError with one clear message for an unknown flag, a bad value or options
// that cannot work together; `--scene` takes the build indices of `app`'s scenes.
AppOptions parseCommandLine(const std::vector<std::string>& args, const AppDescription& app);
// Throws CommandLineError naming the first option given that is not among `taken`, the options
// of the command that `options.command` starts with ("save takes no --headless (only ...)").
void requireOnlyOptions(const AppOptions& options, const std::vector<std::string>& taken);
// The options, what --scene N picks and the program's own commands.
std::string usageText(const AppDescription& app);
// Whether debug lines go to the terminal too: as --log says, else as the environment variable
// PROGRAM_LOG says ("debug" or "warning"; PROGRAM is the program's name in capitals, such as
// NIGHTFALL_LOG), else not. A value it does not know is said in a warning.
bool debugLinesOnTerminal(const AppOptions& options, const AppDescription& app);

} // namespace nf
