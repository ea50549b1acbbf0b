#include "platform/storage/atomic_file.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nf {
namespace {

// Reads errno, so it must run before another call, such as close(), can overwrite it.
std::string failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked: if 6 of 10 go out, the next round starts at
        // byte 6 and asks for 4. An interrupted call wrote nothing and is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates `temp` holding `bytes`, flushed to disk. On failure `why` says what failed.
bool fillTemporary(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes,
                   std::string& why) {
    // O_TRUNC lets a temporary left by a crash be reused. The mode given here, less the umask,
    // becomes the target's when the temporary is new, since the rename brings this file's own
    // permissions.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = failure("cannot create", temp);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok)
        why = failure("cannot write", temp);
    // Must come before the rename; otherwise the new name could reach the disk ahead of the data,
    // and a power cut would leave a target with missing content.
    if (ok && ::fsync(fd) != 0) {
        why = failure("cannot flush", temp);
        ok = false;
    }
    // close() can still report a late write error; an earlier failure keeps its own message.
    if (::close(fd) != 0 && ok) {
        why = failure("cannot close", temp);
        ok = false;
    }
    return ok;
}

// What a file that is not a regular one is, for a message.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    return "of an unknown kind";
}

// Makes a finished rename durable. The new file is already in place, so a failure here only
// means it might not survive a power cut; it is worth a warning, not an error.
void syncDirectory(const std::filesystem::path& directory, std::string* warning) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const std::string why = failure("cannot flush directory", directory);
        if (warning)
            *warning = why;
        else
            logWarning(why);
    }
    if (fd >= 0)
        ::close(fd);
}

} // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    // Appends to the whole name, so "save.json" gives "save.json.tmp" and keeps apart from the
    // temporary of "save.dat".
    temp += ".tmp";
    return temp;
}

bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error, std::string* warning) {
    const std::filesystem::path temp = temporaryPathFor(target);
    std::string why;
    bool ok = fillTemporary(temp, bytes, why);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        why = failure("cannot replace", target);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        if (error)
            *error = why;
        return false;
    }
    const std::filesystem::path directory = target.parent_path();
    // A bare file name has an empty parent path, which open() would refuse; its folder is the
    // current one.
    syncDirectory(directory.empty() ? std::filesystem::path(".") : directory, warning);
    return true;
}

FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking, so that a named pipe (which would wait for a writer) opens at once and is
    // refused below; a regular file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR: a folder on the way is a file, so there is no such file either.
        result.status =
            errno == ENOENT || errno == ENOTDIR ? ReadStatus::NotFound : ReadStatus::Failed;
        result.error = failure("cannot open", path);
        return result;
    }
    const std::string tooLarge =
        path.string() + " holds more than the " + std::to_string(maxBytes) + " bytes allowed";
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = failure("cannot inspect", path);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "cannot read " + path.string() + ": it is " + kindOf(info.st_mode) +
                       ", not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = tooLarge;
    } else {
        // Reads to the end rather than trusting the size, stopping one byte past the cap.
        std::uint8_t chunk[64 * 1024];
        for (;;) {
            const std::size_t room = maxBytes + 1 - result.bytes.size();
            const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, room));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.error = failure("cannot read", path);
                break;
            }
            if (n == 0) {
                result.status = ReadStatus::Ok;
                break;
            }
            result.bytes.insert(result.bytes.end(), chunk, chunk + n);
            if (result.bytes.size() > maxBytes) {
                result.status = ReadStatus::TooLarge;
                result.error = tooLarge;
                break;
            }
        }
    }
    ::close(fd);
    if (result.status != ReadStatus::Ok)
        result.bytes.clear();
    return result;
}

} // namespace nf
