// Crash consistency of the two stores: a game process that saves the record and the
// preferences every frame is killed (SIGKILL) at many moments. After each kill both files are
// as they were before or as one of the frames meant them to be: never torn, never missing,
// never a good file moved aside for a bad one; and once the game has run again no temporary
// file is left.
#include "persistence/save_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/write_behind.h"
#include "test_support.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace persistence_test;

// The pipe on which the writing process says which frame it has finished.
constexpr int kProgressFd = 3;
constexpr const char* kDirectoryVariable = "NF_CRASH_TEST_DATA_DIR";

// What frame `frame` saves: every field follows from the frame, so a record read back names
// the frame it came from and a mix of two frames shows.
PlayerDATA recordOf(std::int32_t frame) {
    return PlayerDATA(frame, guns({frame % 2, 1, frame % 3, 0, 1, 0, frame % 5}), frame % 7,
                      frame * 3, static_cast<float>(frame % 11) * 0.5f, 1.0f + frame % 13);
}

// A long text, so that the store's writes take long enough to be cut in the middle.
std::string nameOf(int frame) {
    return "player " + std::to_string(frame) +
           std::string(20000, static_cast<char>('a' + frame % 26));
}

// The process the crash test starts and kills, on this same test program: with the data
// folder in its environment it runs as the game does, loading both stores, then saves both
// every frame until it is killed. It runs as a global set-up, before any test, so it is no test
// of its own (and nothing reports it skipped in the ordinary run).
class WritingProcess : public ::testing::Environment {
public:
    void SetUp() override {
        const char* directory = std::getenv(kDirectoryVariable);
        if (!directory)
            return;
        nf::setDataDirectory(directory);
        const std::optional<PlayerDATA> loaded = saveSystem::loadPlayer();
        std::int32_t frame = loaded ? loaded->money : 0;
        nf::Preferences& store = nf::preferences();
        for (;;) {
            ++frame;
            if (!saveSystem::savePlayer(recordOf(frame), false))
                std::_Exit(1);
            store.setInt("coins", frame);
            store.setString("name", nameOf(frame));
            nf::flushStoresAtFrameEnd();
            const std::string line = std::to_string(frame) + "\n";
            if (::write(kProgressFd, line.data(), line.size()) < 0)
                std::_Exit(1);
        }
    }
};
[[maybe_unused]] ::testing::Environment* const writingProcess =
    ::testing::AddGlobalTestEnvironment(new WritingProcess);

class CrashConsistencyTest : public ::testing::Test {
protected:
    // Starts the writing process on this test program, its progress on a pipe.
    pid_t startWriter(int& progress) {
        int fds[2];
        // Both ends close on exec; the copy made for the writing process does not.
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], kProgressFd);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // Global set-ups run only when some test is selected: this one, which the writing
        // process never reaches.
        const std::string filter =
            "--gtest_filter=CrashConsistencyTest.KilledWhileWritingLeavesWholeFiles";
        std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()),
                                nullptr};
        std::vector<std::string> environment{std::string(kDirectoryVariable) + "=" +
                                             dir.path().string()};
        for (char** e = environ; *e; ++e)
            environment.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t child = -1;
        EXPECT_EQ(::posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data()),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        progress = fds[0];
        return child;
    }

    // Reads progress lines until `frames` frames have been reported; false if the writer ended.
    static bool awaitFrames(int progress, int frames) {
        int seen = 0;
        char chunk[256];
        while (seen < frames) {
            const ssize_t n = ::read(progress, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            for (ssize_t i = 0; i < n; ++i)
                seen += chunk[i] == '\n';
        }
        return true;
    }

    nf::test::ScopedDataDir dir;
};

TEST_F(CrashConsistencyTest, KilledWhileWritingLeavesWholeFiles) {
    constexpr int kills = 200;
    // "Before": both files hold frame 0.
    ASSERT_TRUE(saveSystem::savePlayer(recordOf(0), false));
    nf::preferences().setInt("coins", 0);
    nf::preferences().setString("name", nameOf(0));
    nf::waitForStoreWriter();

    nf::Random moments(14);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int progress = -1;
        const pid_t writer = startWriter(progress);
        ASSERT_GT(writer, 0);
        // Killed after a chosen number of frames, while its writer thread is somewhere in a
        // write: the moments spread over every step of the write.
        const bool ran = awaitFrames(progress, moments.range(0, 40));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ::close(progress);
        ASSERT_TRUE(ran) << "the writing process stopped by itself";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The game runs again: it reads both stores as it does at start.
        nf::LogCapture cap;
        const std::optional<PlayerDATA> record = saveSystem::loadPlayer();
        const nf::Preferences store(dir.path());
        ASSERT_TRUE(record) << "the save file is missing or was set aside";
        EXPECT_TRUE(sameRecord(*record, recordOf(record->money))) << "a torn save record";
        EXPECT_EQ(store.getString("name"), nameOf(store.getInt("coins"))) << "a torn store";
        for (const std::string& line : cap.lines())
            EXPECT_EQ(line.find("unreadable"), std::string::npos) << line;
        for (const std::string& name : nf::test::entries(dir.path()))
            EXPECT_TRUE(name == "player.dG6Bdq" || name == "prefs.json") << name << " left";
    }
}

} // namespace
