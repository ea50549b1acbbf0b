#pragma once
// Runs the game program itself, as a player's shell would, and catches what it says.
#include <filesystem>
#include <string>
#include <vector>

namespace nf::test {

struct GameRun {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Runs `program` with `args` (in a cross build through the emulator the tests run in); its
// output streams go through files in `scratch`, which are removed again. The environment variable
// NIGHTFALL_LOG is set to `logVariable` (empty, as good as unset, unless given), so a developer's
// own setting changes no test.
GameRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch, const std::string& logVariable = "");
// The same for the game program.
GameRun runGameProgram(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                       const std::string& logVariable = "");

} // namespace nf::test
