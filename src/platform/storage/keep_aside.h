#pragma once
// Setting aside a store file that could not be read, so that no later write destroys it.
#include <filesystem>
#include <string>

namespace nf {

// Renames `file` to the same name with ".unreadable" appended, or ".unreadable.2", ".unreadable.3"
// and so on when earlier copies are already there, and returns the new path. On failure returns an
// empty path, leaves `file` where it was, and `error` (when not null) says why.
std::filesystem::path keepAside(const std::filesystem::path& file, std::string* error);

// Keeps a store file that cannot be read from every later write: keeps it aside, or when that
// fails leaves it in place and keeps the store in memory only for the rest of the run (see
// keepInMemoryOnly). Returns what was done, for the one log line about the file: "kept aside as
// X", or "could not keep it aside (why); it stays as it is and this run is kept in memory only".
std::string keepAsideOrInMemory(const std::filesystem::path& file);

} // namespace nf
