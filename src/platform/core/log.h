#pragma once
// The platform log: debug lines, warnings and errors of the game and the engine. Every line
// goes to every open LogCapture, so tests can read exactly what the game wrote; warnings and
// errors also go to stderr, and debug lines too when asked (setDebugLinesToStderr).
#include <string>
#include <string_view>
#include <vector>

namespace nf {

enum class LogLevel { Debug, Warning, Error };

void logLine(LogLevel level, std::string_view text);
inline void logDebug(std::string_view text) {
    logLine(LogLevel::Debug, text);
}
inline void logWarning(std::string_view text) {
    logLine(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
    logLine(LogLevel::Error, text);
}

// Whether debug lines reach stderr too (off until asked: the program's --log debug).
void setDebugLinesToStderr(bool enabled);

// Collects every line written while it lives (nested captures each get all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line equals `text` exactly.
    bool has(std::string_view text) const;
    // How many lines equal `text` exactly.
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void logLine(LogLevel, std::string_view);
    std::vector<std::string> lines_;
};

} // namespace nf
