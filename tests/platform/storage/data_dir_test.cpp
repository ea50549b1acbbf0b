/*
 * Checks where the data directory lies, who names its folder and when it is created. The default
 * comes from the environment plus the folder name, while setDataDirectory overrides it with a path
 * that is created when dataDirectory is first called. Environment and folder name outlast a test,
 * so ScopedEnv restores the one and the tests set the other back to "app" by hand.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/storage/settings.h"

#include <gtest/gtest.h>
#include <optional>

namespace nf {
namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; a literal
    // does. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set, which differs from set to an empty string: the
    // destructor unsets it in the first case and restores "" in the second.
    std::optional<std::string> old_;
};

TEST(DataDirectory, DefaultFollowsTheXdgRulesWithTheProgramsFolderName) {
    setDataFolderName("nightfall-strike");
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to .local/share under
    // HOME. With neither variable the result is the bare folder name, relative to the working
    // directory.
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/nightfall-strike"},
        {nullptr, "/home/p", "/home/p/.local/share/nightfall-strike"},
        {"", "/home/p", "/home/p/.local/share/nightfall-strike"},
        {"relative/data", "/home/p", "/home/p/.local/share/nightfall-strike"},
        {nullptr, nullptr, "nightfall-strike"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataDirectory(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
    // The loop's variables are restored by now, so XDG_DATA_HOME is set anew below. This also
    // leaves "app" in place for later tests.
    setDataFolderName("app");
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(defaultDataDirectory(), std::filesystem::path("/xdg/data/app"))
        << "a program that gives no name";
}

TEST(DataDirectory, AnEngineNamesItsOwnFolderAndTakesTheNameGivenBeforeItOtherwise) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    setDataFolderName("before");
    {
        // The engine starts with the name in force, "before". A name set while it lives belongs to
        // it and ends with it.
        Engine engine{platformSetup()};
        EXPECT_EQ(defaultDataDirectory(), std::filesystem::path("/xdg/data/before"));
        setDataFolderName("inside");
        EXPECT_EQ(defaultDataDirectory(), std::filesystem::path("/xdg/data/inside"));
    }
    EXPECT_EQ(defaultDataDirectory(), std::filesystem::path("/xdg/data/before"))
        << "the engine's name went with it";
    setDataFolderName("app");
}

TEST(DataDirectory, ChosenDirectoryIsCreatedOnFirstUse) {
    test::ScopedDataDir scratch;
    const std::filesystem::path chosen = scratch / "a" / "b";
    // The trailing slash must be dropped: as paths, "a/b/" and "a/b" compare unequal, and the
    // check below would fail.
    setDataDirectory(chosen.string() + "/");
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(dataDirectory(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST(DataDirectory, DirectoryThatCannotBeCreatedIsLoggedOnce) {
    test::ScopedDataDir scratch;
    test::writeFile(scratch / "file", "not a directory");
    // A link to itself never resolves, so this is a third way to fail beside a file as the parent
    // and a file as the folder itself.
    std::filesystem::create_symlink(scratch / "loop", scratch / "loop");
    for (const auto& folder : {scratch / "file" / "data", scratch / "file", scratch / "loop"}) {
        setDataDirectory(folder);
        // Made anew for each folder, so the count of one line starts from zero every time.
        LogCapture cap;
        dataDirectory();
        dataDirectory();
        // The settings read the folder too, and find no file there: the one line stays one.
        EXPECT_EQ(settingString("save.libraryName", "lib"), "lib");
        ASSERT_EQ(cap.lines().size(), 1u) << folder << ::testing::PrintToString(cap.lines());
        EXPECT_NE(cap.lines()[0].find("cannot create data directory"), std::string::npos);
    }
}

} // namespace
} // namespace nf
