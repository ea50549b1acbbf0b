#pragma once
// The application: finds the content, opens the window (or runs headless), loads the first
// scene and runs the main loop until the player quits or a frame/seconds limit is reached.
#include "platform/app/app_description.h"
#include "platform/app/command_line.h"

#include <functional>

namespace nf {

// Runs the game; returns the process exit code. Errors a player or a script can cause (a missing
// scene file, bad scene data, a bad recording) print one clear message and return non-zero.
// `app` is the program being run (its name heads the messages, its title the window's, its data
// folder holds its stores). `installServices` runs once the engine exists and its data directory
// is chosen, before the first scene loads: services it installs (the ad service) live in that
// engine's context.
int runApplication(const AppDescription& app, const AppOptions& options,
                   const std::function<void()>& installServices = {});

} // namespace nf
