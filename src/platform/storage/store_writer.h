#pragma once
// The writer thread behind the stores: whole-file snapshots handed over by the main thread are
// written there, one file at a time, with writeFileAtomically, so a frame never waits on the disk.
// The newest snapshot of a file wins: one the thread has not begun yet is replaced by a newer one,
// and a file being written is written once more, with only its newest snapshot, when it is done.
#include "platform/core/log.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace nf {

// A line for the main thread's log: the writer thread itself never logs.
struct StoreReport {
    LogLevel level;
    std::string text;
};

class StoreWriter {
public:
    // How a snapshot reaches the disk: writeFileAtomically's shape (tests put a slow one in).
    using WriteFile =
        std::function<bool(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::string* error, std::string* warning)>;

    StoreWriter();
    explicit StoreWriter(WriteFile write);
    // Writes every snapshot handed over, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands over `bytes` as the newest content of `target`; returns at once. `what` names the
    // file in reports ("preferences store", "save file").
    void submit(const std::filesystem::path& target, std::vector<std::uint8_t> bytes,
                std::string what);
    // Blocks until every snapshot handed over is written or has failed.
    void wait();

    // The newest content handed over for `target` that is not on disk yet: waiting, being
    // written, or kept in memory after a failed write (until a newer snapshot replaces it).
    std::optional<std::vector<std::uint8_t>> unwritten(const std::filesystem::path& target) const;

    // What went wrong since the last call, for the main thread to log. A file that keeps failing
    // is reported once, until one of its writes succeeds again.
    std::vector<StoreReport> takeReports();

    // Writes attempted so far, failed ones included.
    std::uint64_t writeCount() const;

private:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct FileState {
        Bytes newest;         // the newest content handed over, not on disk yet
        std::string what;     // its name in reports
        bool waiting = false; // `newest` is still to be written
        bool writing = false; // the thread is writing a snapshot of this file
        bool failing = false; // its last write failed (and was reported)
    };

    using Files = std::map<std::filesystem::path, FileState>;

    void run();
    Files::iterator nextWaiting();
    void writeOne(std::unique_lock<std::mutex>& lock, const std::filesystem::path& target,
                  FileState& file);
    bool busy() const;

    WriteFile write_;
    mutable std::mutex mutex_;
    std::condition_variable work_; // something is waiting, or the writer is to stop
    std::condition_variable idle_; // a write finished
    Files files_;
    std::filesystem::path lastWritten_; // where nextWaiting() looks first
    std::vector<StoreReport> reports_;
    std::uint64_t writeCount_ = 0;
    bool stopping_ = false;
    std::thread thread_; // last: starts once everything above is ready
};

} // namespace nf
