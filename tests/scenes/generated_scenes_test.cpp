// The scene files are written by scripts/scenegen from its layouts and committed; this checks
// that the committed files are what the generator writes today.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Runs the Python scene generator into a temporary folder and compares each file it writes, byte
// for byte, with the one of the same name in the source tree. It needs python3 on the path.
const std::filesystem::path kSource(NF_SOURCE_DIR);

// A file that cannot be opened reads as empty, so a missing committed scene shows up as a
// mismatch.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GeneratedScenes, TheCommittedScenesAreWhatTheGeneratorWrites) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nf-scenegen-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string command = "python3 '" +
                                (kSource / "scripts" / "scenegen" / "make_scenes.py").string() +
                                "' '" + folder.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the generator failed: " << command;

    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path committed = kSource / "scenes" / entry.path().filename();
        EXPECT_TRUE(contents(entry.path()) == contents(committed))
            << "scenes/" << entry.path().filename().string()
            << " is not what scripts/scenegen writes: run python3 scripts/scenegen/make_scenes.py"
               " and commit the scenes it writes";
        ++compared;
    }
    // An empty output folder would otherwise pass without comparing anything.
    EXPECT_GE(compared, 3) << "lobby, world and shop";
    std::filesystem::remove_all(folder);
}

} // namespace
