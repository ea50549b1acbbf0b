/*
 * Turns the argument list into an AppOptions, builds the usage text and settles whether debug
 * lines reach the terminal. Parsing is one pass from left to right: words without a leading dash
 * collect as the command, and each flag is noted as given and reads its own value. Combinations
 * that exclude each other are refused after the last argument, so the order of the flags does not
 * matter. Bad arguments leave as a CommandLineError, while a bad environment value only causes a
 * warning.
 */
#include "platform/app/command_line.h"

#include "platform/app/scheduled_call.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace nf {
namespace {

// The shortest text that reads back as `value`: "10000000", not "10000000.000000".
template <class T> std::string shortest(T value) {
    char text[400]; // room for any double in fixed notation
    // to_chars writes no terminating null, so the string is built from the start of the buffer and
    // the end it returns.
    if constexpr (std::is_floating_point_v<T>)
        return std::string(
            text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
    else
        return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The log level a --log value or the environment names; none for another text.
std::optional<LogLevel> logLevelNamed(std::string_view name) {
    // The match is exact and case-sensitive: "Debug" names no level.
    if (name == "debug")
        return LogLevel::Debug;
    if (name == "warning")
        return LogLevel::Warning;
    return std::nullopt;
}

// Reads the whole text as one T within min and max, both included, or throws a message naming the
// flag and the range.
template <class T> T number(const std::string& flag, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A ptr short of the end refuses trailing text such as "12x". The range test is a negated
    // "inside" rather than an "outside" because from_chars reads "nan" into a double, and every
    // comparison with it is false.
    if (ec != std::errc() || ptr != end || !(value >= min && value <= max))
        throw CommandLineError(flag + " takes a number from " + shortest(min) + " to " +
                               shortest(max) + ", not \"" + text + "\"");
    return value;
}

} // namespace

std::string usageText(const AppDescription& app) {
    const std::string usage = "usage: " + app.program + " ";
    // As wide as the usage prefix: for a program named "app" that is 11 spaces.
    const std::string indent(usage.size(), ' ');
    // The options, continuation lines lined up after the program's name.
    const char* const options[] = {
        "[--scene N] [--headless] [--seconds S | --frames N] [--seed N]",
        "[--data-dir DIR] [--screenshot FILE] [--size WxH] [--fullscreen]",
        "[--gles] [--fixed-step] [--play FILE] [--record FILE]",
        "[--timedemo FILE] [--stats] [--watch NAME] [--sample-every S]",
        "[--call FRAME:PATH:Type.method[=N]] [--content DIR] [--autoplay]",
        "[--log debug|warning] [--help]"};
    std::string text = usage;
    // Compares pointers, not text: the first entry follows the usage prefix already in the string,
    // so it gets no indent.
    for (const char* line : options)
        text += (line == options[0] ? "" : indent) + line + "\n";
    // Seven spaces, the width of "usage: ", put the program's name under the one in the first
    // line.
    for (const std::string& command : app.commands)
        text += "       " + app.program + " " + command + "\n";
    // Scenes "lobby" and "arena" give "--scene N: 0 lobby, 1 arena". Without scenes the loop adds
    // nothing and the text already ends in a line break.
    for (size_t i = 0; i < app.scenes.size(); ++i)
        text += (i ? ", " : "--scene N: ") + std::to_string(i) + " " + app.scenes[i];
    return app.scenes.empty() ? text : text + "\n";
}

AppOptions parseCommandLine(const std::vector<std::string>& args, const AppDescription& app) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (!flag.starts_with("-")) {
            o.command.push_back(flag);
            continue;
        }
        // Kept as typed, before the flag is known to be valid; requireOnlyOptions compares these
        // spellings.
        o.given.push_back(flag);
        // Moves i past the value, so the loop does not read it as a flag. The next argument is
        // taken even if it starts with a dash: "--scene -1" gets as far as the range check and is
        // refused there.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw CommandLineError(flag + " needs a value");
            return args[++i];
        };
        // With three scenes the highest index taken is 2. A flag given twice keeps its last value,
        // except --call and --watch, which collect.
        if (flag == "--scene")
            o.scene = number<int>(flag, value(), 0,
                                  app.scenes.empty() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(app.scenes.size()) - 1);
        else if (flag == "--headless")
            o.headless = true;
        else if (flag == "--seconds")
            o.seconds = number<double>(flag, value(), 0, 1e7);
        else if (flag == "--frames")
            o.frames = number<long>(flag, value(), 0, 1000000000L);
        else if (flag == "--seed")
            o.seed = number<std::uint64_t>(flag, value(), 0, UINT64_MAX);
        else if (flag == "--data-dir") {
            o.dataDir = value();
            // An empty folder name would quietly mean the default folder.
            if (o.dataDir.empty())
                throw CommandLineError("--data-dir needs a folder name, not an empty text");
        } else if (flag == "--screenshot")
            o.screenshot = value();
        else if (flag == "--size") {
            const std::string& size = value();
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
            // "720x2" as the height, which number refuses.
            const size_t x = size.find('x');
            if (x == std::string::npos)
                throw CommandLineError("--size takes WIDTHxHEIGHT, such as 1280x720, not \"" +
                                       size + "\"");
            o.width = number<int>("--size width", size.substr(0, x), 160, 16384);
            o.height = number<int>("--size height", size.substr(x + 1), 120, 16384);
        } else if (flag == "--fullscreen")
            o.fullscreen = true;
        else if (flag == "--gles")
            o.gles = true;
        else if (flag == "--fixed-step")
            o.fixedStep = true;
        else if (flag == "--play")
            o.playFile = value();
        else if (flag == "--record")
            o.recordFile = value();
        else if (flag == "--timedemo")
            o.timedemoFile = value();
        else if (flag == "--stats")
            o.stats = true;
        else if (flag == "--call") {
            // The text is what is kept; the parsed result is dropped here, and the main loop
            // parses it again for its own list.
            o.calls.push_back(value());
            parseScheduledCall(o.calls.back()); // a malformed call is a bad command line
        } else if (flag == "--watch")
            o.watch.push_back(value());
        else if (flag == "--content")
            o.contentDir = value();
        else if (flag == "--sample-every")
            o.sampleEvery = number<double>(flag, value(), 0.001, 1e7);
        else if (flag == "--autoplay")
            o.autoplay = true;
        else if (flag == "--log") {
            const std::string& level = value();
            o.log = logLevelNamed(level);
            if (!o.log)
                throw CommandLineError("--log takes debug or warning, not \"" + level + "\"");
        } else if (flag == "--help" || flag == "-h")
            o.help = true;
        else
            throw CommandLineError("unknown option \"" + flag + "\"");
    }
    if (o.headless && o.gles)
        throw CommandLineError("--gles draws in a window: it cannot be combined with --headless");
    if (o.headless && !o.screenshot.empty())
        throw CommandLineError(
            "--screenshot takes the picture a window drew: it cannot be combined with --headless");
    if (o.headless && !o.recordFile.empty())
        throw CommandLineError(
            "--record records a window's input: it cannot be combined with --headless");
    // Tests whether each was given, not its value, so "--frames 0" counts.
    if (o.seconds && o.frames)
        throw CommandLineError("give --seconds or --frames, not both");
    if (!o.playFile.empty() && !o.timedemoFile.empty())
        throw CommandLineError("give --play or --timedemo, not both");
    if (!o.recordFile.empty() && (!o.playFile.empty() || !o.timedemoFile.empty()))
        throw CommandLineError("--record cannot be combined with --play or --timedemo");
    return o;
}

// Throws at the first given flag, in command-line order, that is not in the taken list. Spellings
// must match exactly: a list holding "--help" does not cover "-h". An empty list refuses every
// flag and leaves out the "only" part of the message.
void requireOnlyOptions(const AppOptions& options, const std::vector<std::string>& taken) {
    const std::string command = options.command.empty() ? "" : options.command[0];
    std::string list;
    for (const std::string& flag : taken)
        list += (list.empty() ? "" : ", ") + flag;
    for (const std::string& flag : options.given)
        if (std::find(taken.begin(), taken.end(), flag) == taken.end())
            throw CommandLineError(command + " takes no " + flag +
                                   (list.empty() ? "" : " (only " + list + ")"));
}

// A --log option decides alone; the environment is read only without one.
bool debugLinesOnTerminal(const AppOptions& options, const AppDescription& app) {
    if (options.log)
        return *options.log == LogLevel::Debug;
    std::string variable;
    // The variable is the program's name in capitals with an underscore for each other character:
    // "my-app" reads MY_APP_LOG. The casts matter because isalnum and toupper are undefined for
    // negative char values.
    for (char c : app.program)
        variable += std::isalnum(static_cast<unsigned char>(c))
                        ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                        : '_';
    variable += "_LOG";
    const char* value = std::getenv(variable.c_str());
    if (!value || !*value)
        return false;
    const std::optional<LogLevel> level = logLevelNamed(value);
    if (!level)
        logWarning(variable + " takes debug or warning, not \"" + value +
                   "\"; debug lines stay off the terminal");
    // An empty optional never equals a level, so an unknown name gives false here after its
    // warning.
    return level == LogLevel::Debug;
}

} // namespace nf
