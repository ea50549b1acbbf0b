#pragma once
// The command line of a program on the platform:
//   PROGRAM [--scene N] [--headless] [--seconds S | --frames N] [--seed N] [--data-dir DIR]
//           [--screenshot FILE] [--size WxH] [--fullscreen] [--gles] [--fixed-step]
//           [--play FILE] [--record FILE] [--timedemo FILE] [--stats] [--watch NAME]
//           [--content DIR] [--sample-every S] [--autoplay]
#include "platform/app/app_description.h"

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
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CommandLineError with one clear message for an unknown flag or a bad value; `--scene`
// takes the build indices of `app`'s scenes.
AppOptions parseCommandLine(const std::vector<std::string>& args, const AppDescription& app);
// The options, what --scene N picks and the program's own commands.
std::string usageText(const AppDescription& app);

} // namespace nf
