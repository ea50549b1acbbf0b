// Where no OpenGL ES 3.0 context can be made, `nightfall --gles` says so and ends with 1. Mesa is
// told to offer ES 2.0 at most (it reads that once per process, so the game runs as a program of
// its own); other drivers have no such switch, so the test needs Mesa, and a GL display as the
// render tests do (see platform/render/gl_window.h).
#include "platform/render/gl_window.h"
#include "platform/storage/scoped_data_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using nf::test::readFile;

// Runs the game program with `args` on X11, Mesa offering ES 2.0 at most; its exit status, and
// its stderr in `err`.
int runWithoutEs3(const std::vector<std::string>& args, const std::filesystem::path& err) {
    // Made before the fork: the child only redirects and starts the program.
    std::vector<std::string> texts{NF_GAME_PROGRAM};
    texts.insert(texts.end(), args.begin(), args.end());
    // This process's environment (the display, the sanitizers' options), on X11, with Mesa
    // told to offer ES 2.0 at most.
    std::vector<std::string> environment{"MESA_GLES_VERSION_OVERRIDE=2.0", "SDL_VIDEODRIVER=x11"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("MESA_GLES_VERSION_OVERRIDE=") &&
            !text.starts_with("SDL_VIDEODRIVER="))
            environment.push_back(text);
    }
    const auto pointers = [](std::vector<std::string>& list) {
        std::vector<char*> p;
        for (std::string& text : list)
            p.push_back(text.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(texts);
    std::vector<char*> envp = pointers(environment);
    const pid_t child = ::fork();
    if (child == 0) {
        const int file = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDERR_FILENO);
        ::execve(NF_GAME_PROGRAM, argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(NoOpenGlEs, TheGameSaysSoAndEndsWithOne) {
    {
        const nf::testing::GlWindow probe(false);
        if (!probe) {
            ASSERT_FALSE(nf::testing::glTestsRequired()) << "no GL display: " << probe.problem();
            GTEST_SKIP() << "no GL display: " << probe.problem();
        }
        const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (version.find("Mesa") == std::string::npos)
            GTEST_SKIP() << "only Mesa can be told to offer no OpenGL ES 3.0, not " << version;
    }
    nf::test::ScopedDataDir dir;
    const int status = runWithoutEs3({"--gles", "--frames", "1", "--data-dir", dir.path().string()},
                                     dir / "stderr.txt");
    const std::string err = readFile(dir / "stderr.txt");
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("nightfall: cannot create an OpenGL ES 3.0 context: "), std::string::npos)
        << err;
}

} // namespace
