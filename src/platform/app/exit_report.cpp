/*
 * Keeps callbacks in the current context and runs them only when the text is asked for, so each
 * request calls them again and leaves out empty results.
 */
#include "platform/app/exit_report.h"

#include "platform/core/context.h"

#include <vector>

namespace nf {
namespace {

struct ExitReports {
    std::vector<std::function<std::string()>> lines;
};

} // namespace

void addExitReport(std::function<std::string()> line) {
    context().get<ExitReports>().lines.push_back(std::move(line));
}

std::string exitReports() {
    std::string text;
    for (const auto& line : context().get<ExitReports>().lines)
        if (std::string one = line(); !one.empty())
            text += one + "\n";
    return text;
}

} // namespace nf
