/*
 * Tests the background writer that takes snapshots of whole files and puts them on disk. HeldDisk
 * stands between the writer and the real disk to stop the first write midway, which makes the
 * timing certain: a test waits until the writer is busy, submits more, opens the disk and then
 * waits for the writer to finish. The tests without it use the writer's own way of writing and
 * check what happens on shutdown and on repeated failure. A snapshot not yet on disk stays
 * available through unwritten.
 */
#include "platform/storage/atomic_file.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/store_writer.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace nf {
namespace {

using test::readFile;

// Returns a copy of its own, because a submitted snapshot may be written long after the text is
// gone.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A disk that holds the first write until the test opens it, so the test knows the writer is busy
// with that write while it hands over more; every later write goes straight through. It notes
// the files in the order they were written.
class HeldDisk {
public:
    // The returned function refers to this object, so the disk must outlive the writer. The tests
    // declare the disk first, which makes the writer be destroyed first.
    StoreWriter::WriteFile write() {
        return [this](const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      std::string* error, std::string* warning) {
            {
                std::unique_lock lock(mutex_);
                // Noted on entry, so the held write is already in the list while it waits.
                order_.push_back(target.filename().string());
                // Only the first call finds entered_ false and waits. Waiting releases the mutex,
                // without which open() could never get in to set open_.
                if (!entered_) {
                    entered_ = true;
                    changed_.notify_all();
                    changed_.wait(lock, [this] { return open_; });
                }
            }
            // The lock ends with the block above, so the real write does not keep the test's
            // thread out.
            return writeFileAtomically(target, bytes, error, warning);
        };
    }
    // Returns at once if the first write has already begun, since the flag is checked before any
    // waiting.
    void waitUntilWriting() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> order() {
        const std::lock_guard lock(mutex_);
        return order_;
    }

private:
    std::vector<std::string> order_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

class StoreWriterTest : public ::testing::Test {
protected:
    test::ScopedDataDir dir;
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(StoreWriterTest, ABusyWriterWritesOnlyTheNewestSnapshotNext) {
    HeldDisk disk;
    StoreWriter writer(disk.write());
    writer.submit(file, bytesOf("frame 0"), "preferences store");
    // Without this wait the writer might not have taken frame 0 yet, and a later frame could
    // replace it, leaving one write instead of two.
    disk.waitUntilWriting();
    for (int frame = 1; frame <= 50; ++frame)
        writer.submit(file, bytesOf("frame " + std::to_string(frame)), "preferences store");
    EXPECT_EQ(writer.unwritten(file), bytesOf("frame 50")) << "readers see the newest at once";
    EXPECT_FALSE(std::filesystem::exists(file));

    disk.open();
    writer.wait();
    EXPECT_EQ(readFile(file), "frame 50");
    EXPECT_EQ(writer.writeCount(), 2u) << "the held write, then only the newest of the fifty";
    EXPECT_FALSE(writer.unwritten(file)) << "once on disk, the file is read from disk again";
    EXPECT_TRUE(writer.takeReports().empty());
}

TEST_F(StoreWriterTest, AFileChangedAgainAndAgainDoesNotHoldTheOthersBack) {
    const std::filesystem::path save = dir / "player.dG6Bdq";
    HeldDisk disk;
    StoreWriter writer(disk.write());
    writer.submit(save, bytesOf("record 1"), "save file");
    disk.waitUntilWriting();
    // While record 1 is held, record 2 and the preferences both queue up. The preferences go first
    // although record 2 was submitted earlier, because a file that has just been written takes its
    // turn behind the others.
    writer.submit(save, bytesOf("record 2"), "save file");
    writer.submit(file, bytesOf("{}"), "preferences store");
    disk.open();
    writer.wait();
    EXPECT_EQ(disk.order(),
              (std::vector<std::string>{"player.dG6Bdq", "prefs.json", "player.dG6Bdq"}));
    EXPECT_EQ(readFile(save), "record 2");
}

TEST_F(StoreWriterTest, NothingHandedOverIsLostWhenTheWriterStops) {
    const std::filesystem::path save = dir / "player.dG6Bdq";
    {
        StoreWriter writer;
        writer.submit(file, bytesOf(R"({"coins":1})"), "preferences store");
        writer.submit(save, bytesOf("record"), "save file");
        writer.submit(file, bytesOf(R"({"coins":2})"), "preferences store");
    }
    // Leaving the block destroyed the writer without a call to wait, so the destructor itself must
    // have written everything still queued, with the newest snapshot of each file as the last.
    EXPECT_EQ(readFile(file), R"({"coins":2})");
    EXPECT_EQ(readFile(save), "record");
}

TEST_F(StoreWriterTest, AFileThatKeepsFailingIsReportedOnceAndStaysInMemory) {
    StoreWriter writer;
    // A directory that is not empty stands where the temporary must go, so each write fails before
    // it reaches the target.
    std::filesystem::create_directories(temporaryPathFor(file) / "blocker");
    for (const char* content : {"first", "second"}) {
        writer.submit(file, bytesOf(content), "preferences store");
        writer.wait();
        // A failed snapshot is kept, and a newer one replaces it, so readers still get the latest
        // content.
        EXPECT_EQ(writer.unwritten(file), bytesOf(content));
    }
    const std::vector<StoreReport> reports = writer.takeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, LogLevel::Error);
    // A match at position 0 means that the text begins with this; the cause after the colon is
    // left open.
    EXPECT_EQ(reports[0].text.rfind("cannot write preferences store " + file.string() + ": ", 0),
              0u)
        << reports[0].text;
    EXPECT_FALSE(std::filesystem::exists(file));

    std::filesystem::remove_all(temporaryPathFor(file));
    writer.submit(file, bytesOf("third"), "preferences store");
    writer.wait();
    EXPECT_EQ(readFile(file), "third");
    // Success ends the period in memory. Nothing is reported for it, and the count of 3 shows that
    // the two failed attempts were counted as well.
    EXPECT_FALSE(writer.unwritten(file));
    EXPECT_TRUE(writer.takeReports().empty());
    EXPECT_EQ(writer.writeCount(), 3u);
}

} // namespace
} // namespace nf
