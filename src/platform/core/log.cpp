/*
 * Hands each log line to the open captures first and then, depending on its level, to stderr.
 * Captures join a shared list when built and leave it when destroyed, so a line reaches just those
 * alive when it is written.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace nf {
namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
bool debugToStderr = false;
} // namespace

void setDebugLinesToStderr(bool enabled) {
    debugToStderr = enabled;
}

void logLine(LogLevel level, std::string_view text) {
    for (LogCapture* capture : captures())
        capture->lines_.emplace_back(text);
    // The captures already have the line, so this holds back stderr alone.
    if (level == LogLevel::Debug && !debugToStderr)
        return;
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() {
    captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::erase(captures(), this);
}

bool LogCapture::has(std::string_view text) const {
    return count(text) > 0;
}
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}

} // namespace nf
