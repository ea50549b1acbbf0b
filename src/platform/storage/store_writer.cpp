#include "platform/storage/store_writer.h"

#include "platform/storage/atomic_file.h"

#include <algorithm>
#include <utility>

namespace nf {

StoreWriter::StoreWriter() : StoreWriter(writeFileAtomically) {}

StoreWriter::StoreWriter(WriteFile write) : write_(std::move(write)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void StoreWriter::submit(const std::filesystem::path& target, std::vector<std::uint8_t> bytes,
                         std::string what) {
    {
        const std::lock_guard lock(mutex_);
        FileState& file = files_[target];
        file.newest = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
        file.what = std::move(what);
        file.waiting = true;
    }
    work_.notify_one();
}

void StoreWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy(); });
}

std::optional<std::vector<std::uint8_t>>
StoreWriter::unwritten(const std::filesystem::path& target) const {
    const std::lock_guard lock(mutex_);
    const auto it = files_.find(target);
    if (it == files_.end())
        return std::nullopt;
    return *it->second.newest;
}

std::vector<StoreReport> StoreWriter::takeReports() {
    const std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

std::uint64_t StoreWriter::writeCount() const {
    const std::lock_guard lock(mutex_);
    return writeCount_;
}

bool StoreWriter::busy() const {
    return std::any_of(files_.begin(), files_.end(), [](const auto& entry) {
        return entry.second.waiting || entry.second.writing;
    });
}

// The first waiting file after the one written last, wrapping round, so that a file changed every
// frame cannot hold the others back while the disk is slow.
StoreWriter::Files::iterator StoreWriter::nextWaiting() {
    const auto waiting = [](const auto& entry) { return entry.second.waiting; };
    const auto after = std::find_if(files_.upper_bound(lastWritten_), files_.end(), waiting);
    return after != files_.end() ? after : std::find_if(files_.begin(), files_.end(), waiting);
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto next = nextWaiting();
        if (next != files_.end()) {
            writeOne(lock, next->first, next->second);
            continue;
        }
        if (stopping_)
            return;
        work_.wait(lock);
    }
}

// Called and returns with `lock` held; the disk work runs without it, so the main thread can hand
// over newer snapshots meanwhile. Map entries stay put while the lock is released: only this
// thread erases them.
void StoreWriter::writeOne(std::unique_lock<std::mutex>& lock, const std::filesystem::path& target,
                           FileState& file) {
    const Bytes bytes = file.newest;
    file.waiting = false;
    file.writing = true;
    lock.unlock();
    std::string error;
    std::string warning;
    const bool written = write_(target, *bytes, &error, &warning);
    lock.lock();
    file.writing = false;
    lastWritten_ = target;
    ++writeCount_;
    if (!warning.empty())
        reports_.push_back({LogLevel::Warning, warning});
    if (!written && !file.failing)
        reports_.push_back(
            {LogLevel::Error, "cannot write " + file.what + " " + target.string() + ": " + error +
                                  "; the game plays on from memory and tries again at the next "
                                  "change"});
    file.failing = !written;
    // On disk and nothing newer: the file is read from disk again. A failed snapshot stays.
    if (written && !file.waiting)
        files_.erase(lastWritten_); // a copy: `target` is the key being erased
    idle_.notify_all();
}

} // namespace nf
