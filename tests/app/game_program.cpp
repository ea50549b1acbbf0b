/*
 * Turns a program, its arguments and the log variable into one shell command, runs it to its end
 * with std::system and collects the result. Both output streams land in fixed file names in the
 * scratch folder, so runs at the same time need separate folders.
 */
#include "app/game_program.h"

#include "platform/storage/scoped_data_dir.h"

#include <cstdlib>
#include <sys/wait.h>

namespace nf::test {
namespace {

// Quotes `word` for the shell.
std::string quoted(const std::string& word) {
    std::string text = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // \' and reopens it.
    for (char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// The file's text, and the file gone.
std::string take(const std::filesystem::path& file) {
    std::string text = readFile(file);
    std::filesystem::remove(file);
    return text;
}

} // namespace

GameRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch, const std::string& logVariable) {
    std::string command =
        "NIGHTFALL_LOG=" + quoted(logVariable) + " " NF_PROGRAM_LAUNCHER " " + quoted(program);
    for (const std::string& arg : args)
        command += " " + quoted(arg);
    command += " >" + quoted((scratch / "stdout.txt").string()) + " 2>" +
               quoted((scratch / "stderr.txt").string());
    const int wait = std::system(command.c_str());
    GameRun run;
    // Killed by signal 11, the program gives 139, whether the shell reports that as its exit
    // status or died of the signal itself.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    run.out = take(scratch / "stdout.txt");
    run.err = take(scratch / "stderr.txt");
    return run;
}

GameRun runGameProgram(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                       const std::string& logVariable) {
    return runProgram(NF_GAME_PROGRAM, args, scratch, logVariable);
}

} // namespace nf::test
