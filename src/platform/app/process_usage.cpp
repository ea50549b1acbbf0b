#include "platform/app/process_usage.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nf {

std::optional<long> residentKilobytes() {
    // One "Key:   value unit" line per figure; VmRSS is in kB on every kernel that has it.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) {
            std::istringstream fields(line.substr(6));
            long kilobytes = 0;
            if (fields >> kilobytes)
                return kilobytes;
        }
    return std::nullopt;
}

std::optional<long> openFileCount() {
    std::error_code error;
    long count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error))
        ++count;
    if (error)
        return std::nullopt;
    // The listing is read through a descriptor of its own, which is listed too.
    return count - 1;
}

} // namespace nf
