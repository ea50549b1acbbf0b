#pragma once
// Whole-file reads and crash-safe whole-file writes, the only way the game's stores touch disk.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace nf {

// Replaces `target` with `bytes` so that a crash or power cut at any moment leaves either the old
// file or the new one, never a torn mix: the bytes go to temporaryPathFor(target), are flushed to
// disk, the temporary is renamed over the target, and the directory is flushed. The target is
// never truncated in place. On failure the target is as it was, the temporary is removed, and
// `error` (when not null) says what failed. A directory flush that fails after the rename is only
// a warning: it goes to `warning` when not null (callers off the main thread), else to the log.
bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error, std::string* warning = nullptr);

// The temporary file that writes of `target` go through: the target's name with ".tmp" appended,
// in the same directory (a rename is only atomic within one file system).
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

enum class ReadStatus { Ok, NotFound, TooLarge, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::uint8_t> bytes; // the whole content, when Ok
    std::string error;               // what went wrong, when not Ok
};

// Reads all of `path` when it holds at most `maxBytes` bytes; a larger file is not read. A path
// through a file where a folder should be is NotFound, as a missing file is. Anything but a
// regular file (a directory, a named pipe, a device) is Failed, and no pipe is waited on.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace nf
