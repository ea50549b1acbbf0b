#pragma once
// The application: finds the content, opens the window (or runs headless), loads the first
// scene and runs the main loop until the player quits or a frame/seconds limit is reached.
#include "platform/app/command_line.h"

namespace nf {

// Runs the game; returns the process exit code. Errors a player or a script can cause (a missing
// scene file, bad scene data, a bad recording) print one clear message and return non-zero.
int runApplication(const AppOptions& options);

} // namespace nf
