#pragma once
// Setting aside a store file that could not be read, so that no later write destroys it.
#include <filesystem>
#include <string>

namespace nf {

// Renames `file` to the same name with ".unreadable" appended, or ".unreadable.2", ".unreadable.3"
// and so on when earlier copies are already there, and returns the new path. On failure returns an
// empty path, leaves `file` where it was, and `error` (when not null) says why.
std::filesystem::path keepAside(const std::filesystem::path& file, std::string* error);

} // namespace nf
