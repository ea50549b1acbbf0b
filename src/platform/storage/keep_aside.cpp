/*
 * Moves a store file that could not be read out of the way by renaming it beside itself, so that
 * the next whole-file write does not replace it. The in-memory fallback is reached only when the
 * rename attempt returns an empty path, and the text handed back is meant to be spliced into the
 * caller's log line.
 */
#include "platform/storage/keep_aside.h"

#include "platform/storage/write_behind.h"

#include <system_error>

namespace nf {

std::filesystem::path keepAside(const std::filesystem::path& file, std::string* error) {
    // Past this many copies something keeps breaking the file; better to report than to pile up.
    constexpr int maxCopies = 100;
    for (int copy = 1; copy <= maxCopies; ++copy) {
        std::filesystem::path aside = file;
        aside += copy == 1 ? ".unreadable" : ".unreadable." + std::to_string(copy);
        std::error_code ec;
        // Only not_found frees a name: a dangling link counts as taken, since links are not
        // followed, and so does a name whose status cannot be read.
        if (std::filesystem::symlink_status(aside, ec).type() !=
            std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(file, aside, ec);
        if (!ec)
            return aside;
        if (error)
            *error =
                "cannot rename " + file.string() + " to " + aside.string() + ": " + ec.message();
        return {};
    }
    if (error)
        *error = "cannot keep " + file.string() + " aside: " + std::to_string(maxCopies) +
                 " unreadable copies are already there";
    return {};
}

std::string keepAsideOrInMemory(const std::filesystem::path& file) {
    std::string why;
    const std::filesystem::path aside = keepAside(file, &why);
    if (!aside.empty())
        return "kept aside as " + aside.string();
    keepInMemoryOnly(file);
    return "could not keep it aside (" + why +
           "); it stays as it is and this run is kept in memory only";
}

} // namespace nf
