// The layout's rules on #include lines: first on small made-up trees, so a broken checker shows,
// then on the project's own src/ and app/.
#include "layout/include_graph.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using nf::layout::SourceFile;

// These filters are plain functions because findFolderCycle takes a function pointer.
bool anyFolder(std::string_view) {
    return true;
}
bool platformFolder(std::string_view folder) {
    return nf::layout::isPlatform(folder);
}
// The empty name of a root file would pass here, but findFolderCycle drops it before it asks the
// filter.
bool gameFolder(std::string_view folder) {
    return !nf::layout::isPlatform(folder);
}

// Goes through includesOf, so the made-up trees test the line pattern and the line numbers along
// with the graph.
SourceFile file(std::string path, std::string text) {
    return {std::move(path), nf::layout::includesOf(text)};
}

// The gl case shows that a folder below a platform folder doesn't become a node.
TEST(IncludeGraph, FoldersAreThePlatformsFoldersAndTheGamesTopFolders) {
    EXPECT_EQ(nf::layout::folderOf("platform/scene/engine.h"), "platform/scene");
    EXPECT_EQ(nf::layout::folderOf("platform/render/gl/gl_pass.cpp"), "platform/render");
    EXPECT_EQ(nf::layout::folderOf("player/hud/strike.h"), "player");
    EXPECT_EQ(nf::layout::folderOf("player/Controllers.h"), "player");
    EXPECT_EQ(nf::layout::folderOf("main.cpp"), "");
}

TEST(IncludeGraph, SubFoldersOfAGameFolderAreNodesOfTheirOwn) {
    EXPECT_EQ(nf::layout::subFolderOf("player/hud/strike.h"), "player/hud");
    EXPECT_EQ(nf::layout::subFolderOf("player/Controllers.h"), "player");
    EXPECT_EQ(nf::layout::subFolderOf("platform/render/gl/gl_pass.cpp"), "platform/render");
    EXPECT_EQ(nf::layout::subFolderOf("main.cpp"), "");
}

TEST(IncludeGraph, ACycleIsNamedInOrderWithTheIncludeOfEachStep) {
    const std::vector<SourceFile> files{
        file("a/one.cpp", "#include \"a/one.h\"\n#include \"b/two.h\"\n"),
        file("b/two.cpp", "// the time\n#include <vector>\n  #  include \"c/three.h\"\n"),
        file("c/three.h", "#include \"a/one.h\"\n"),
    };
    EXPECT_EQ(nf::layout::findFolderCycle(files, anyFolder), "a -> b -> c -> a\n"
                                                             "  a/one.cpp:2 includes b/two.h\n"
                                                             "  b/two.cpp:3 includes c/three.h\n"
                                                             "  c/three.h:1 includes a/one.h");
}

// In the game's graph only player -> ads is left: ads -> platform/core is dropped for its target
// and platform/core -> ads for its source.
TEST(IncludeGraph, IncludesWithinAFolderOrOneWayMakeNoCycle) {
    const std::vector<SourceFile> files{
        file("player/Controllers.cpp", "#include \"player/hud/strike.h\"\n#include \"ads/ads.h\""),
        file("player/hud/strike.cpp", "#include \"player/Controllers.h\"\n"),
        file("ads/ads.cpp", "#include \"platform/core/log.h\"\n"),
        file("platform/core/log.cpp", "#include \"ads/ads.h\"\n"), // not in the game's graph
    };
    EXPECT_EQ(nf::layout::findFolderCycle(files, gameFolder), "");
    // With every folder kept, ads -> platform/core -> ads closes, which proves that the empty
    // result above comes from the filter.
    EXPECT_NE(nf::layout::findFolderCycle(files, anyFolder), "");
}

// Two includes here must not show in the result: strike.cpp's stays within player/hud, and
// pause.cpp's makes an edge into the cycle from player/menus, which nothing includes.
TEST(IncludeGraph, AKnotBetweenAFolderAndItsSubFolderIsACycleOfSubFolders) {
    const std::vector<SourceFile> files{
        file("player/Controllers.cpp", "#include \"player/hud/strike.h\"\n"),
        file("player/hud/strike.cpp", "#include \"player/hud/strike.h\"\n"),
        file("player/hud/pickup.cpp", "#include \"player/Controllers.h\"\n"),
        file("player/menus/pause.cpp", "#include \"player/Controllers.h\"\n"),
    };
    EXPECT_EQ(nf::layout::findFolderCycle(files, gameFolder, nf::layout::subFolderOf),
              "player -> player/hud -> player\n"
              "  player/Controllers.cpp:1 includes player/hud/strike.h\n"
              "  player/hud/pickup.cpp:1 includes player/Controllers.h");
    // By folderOf all four files are in "player", so every include stays within one node.
    EXPECT_EQ(nf::layout::findFolderCycle(files, gameFolder), "") << "one folder as a whole";
}

// Only the chain that starts at Car.cpp may be reported. action.cpp and sdl_input.h include
// back-end headers as well, but no game file reaches them, so they must not appear.
TEST(IncludeGraph, ABackEndHeaderReachingGameCodeIsShownWithItsChain) {
    const std::vector<SourceFile> platform{
        file("platform/vehicle/car.h", "#include \"platform/vehicle/action.h\"\n"),
        file("platform/vehicle/action.h", "#include <BulletDynamics/btRaycastVehicle.h>\n"),
        file("platform/vehicle/action.cpp", "#include <btBulletDynamicsCommon.h>\n"),
        file("platform/input/sdl_input.h", "#include <SDL2/SDL_events.h>\n"),
    };
    const std::vector<SourceFile> game{
        file("vehicles/Car.cpp", "#include \"platform/vehicle/car.h\"")};
    EXPECT_EQ(nf::layout::backEndLeaks(platform, game),
              std::vector<std::string>{"vehicles/Car.cpp -> platform/vehicle/car.h -> "
                                       "platform/vehicle/action.h includes "
                                       "<BulletDynamics/btRaycastVehicle.h>"});
}

// The second list holds library headers that must pass; "glm/glm.hpp" is the near miss, told from
// "GL/" by case alone.
TEST(IncludeGraph, BackEndHeadersAreBulletRecastDetourSdlAndOpenGl) {
    for (const char* header : {"btBulletDynamicsCommon.h", "LinearMath/btVector3.h", "Recast.h",
                               "DetourCrowd.h", "SDL2/SDL_events.h", "SDL_mixer.h", "epoxy/gl.h"})
        EXPECT_TRUE(nf::layout::isBackEndHeader(header)) << header;
    for (const char* header : {"glm/glm.hpp", "nlohmann/json.hpp", "vector", "png.h"})
        EXPECT_FALSE(nf::layout::isBackEndHeader(header)) << header;
}

// The tree is read once for the whole suite and shared by its tests, which must only read it: a
// change made in one would show in the next.
class SourceTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The path is joined as adjacent literals, so NF_SOURCE_DIR has to be defined as a quoted
        // string.
        src = new std::vector<SourceFile>(nf::layout::readTree(NF_SOURCE_DIR "/src"));
    }
    static void TearDownTestSuite() { delete src; }
    static std::vector<SourceFile>* src;
};
// A pointer, so the disk is read in SetUpTestSuite and not while the program's static objects are
// set up.
std::vector<SourceFile>* SourceTree::src = nullptr;

TEST_F(SourceTree, PlatformFoldersIncludeEachOtherWithoutACycle) {
    EXPECT_EQ(nf::layout::findFolderCycle(*src, platformFolder), "");
}

TEST_F(SourceTree, GameFoldersIncludeEachOtherWithoutACycle) {
    EXPECT_EQ(nf::layout::findFolderCycle(*src, gameFolder), "");
}

// Stricter than the test above: a knot between player and player/hud is invisible there, since
// both are one node.
TEST_F(SourceTree, TheSubFoldersOfAGameFolderIncludeEachOtherWithoutACycle) {
    EXPECT_EQ(nf::layout::findFolderCycle(*src, gameFolder, nf::layout::subFolderOf), "");
}

// The player's progress and the save record are what every other game folder builds on.
TEST_F(SourceTree, ProgressAndPersistenceIncludeNoOtherGameFolder) {
    for (const SourceFile& file : *src) {
        const std::string folder = nf::layout::folderOf(file.path);
        if (folder != "progress" && folder != "persistence")
            continue;
        for (const auto& include : file.includes) {
            const std::string to = include.angled ? "" : nf::layout::folderOf(include.header);
            // The rule is one-sided: progress may include persistence, but persistence may not
            // include progress. Angled and root-level headers have an empty folder and pass.
            EXPECT_TRUE(to.empty() || nf::layout::isPlatform(to) || to == "persistence" ||
                        to == folder)
                << file.path << ":" << include.line << " includes " << include.header;
        }
    }
}

// Tests the header's own text and not its folder, so a quoted include that doesn't begin with
// "platform/" fails, even one written relative to its own file.
TEST_F(SourceTree, ThePlatformIncludesNoGameFolder) {
    for (const SourceFile& file : *src) {
        if (!nf::layout::isPlatform(file.path))
            continue;
        for (const auto& include : file.includes)
            EXPECT_TRUE(include.angled || nf::layout::isPlatform(include.header))
                << file.path << ":" << include.line << " includes " << include.header;
    }
}

// The bot sees what a player could see: the game folders' read-only views (their *_view.h
// headers) and the list of enemy kinds, never a component and its fields.
TEST_F(SourceTree, TheBotReadsTheGameOnlyThroughItsViews) {
    for (const SourceFile& file : *src) {
        if (nf::layout::folderOf(file.path) != "autoplay")
            continue;
        for (const auto& include : file.includes) {
            const std::string to = include.angled ? "" : nf::layout::folderOf(include.header);
            // A view passes whichever game folder it is in, as only the end of its name is tested.
            const bool view =
                include.header.ends_with("_view.h") || include.header == "enemies/enemy_kinds.h";
            EXPECT_TRUE(to.empty() || to == "autoplay" || nf::layout::isPlatform(to) || view)
                << file.path << ":" << include.line << " includes " << include.header;
        }
    }
}

// Each project include of the files of a folder: "file:line includes header", with the folder
// it reaches.
struct Reach {
    // Serves as the failure message, and its start, "file:", is what the simulation test matches
    // to make its exception.
    std::string where;
    std::string to;
};
// `folder` is compared with folderOf's result, so "platform/scene" takes in the files of its
// subfolders as well. Angled includes are left out, so the rules built on this say nothing about
// library headers.
std::vector<Reach> includesFrom(const std::vector<SourceFile>& files, std::string_view folder) {
    std::vector<Reach> found;
    for (const SourceFile& file : files)
        if (nf::layout::folderOf(file.path) == folder)
            for (const auto& include : file.includes)
                if (!include.angled)
                    found.push_back({file.path + ":" + std::to_string(include.line) + " includes " +
                                         include.header,
                                     nf::layout::folderOf(include.header)});
    return found;
}

// The engine layer's lower folders stay below those that store, serve and draw.
TEST_F(SourceTree, TheSceneLayerBuildsOnTheCoreAndTheClockAlone) {
    // A quoted header with no folder in its path has an empty `to` and fails here, so the scene
    // layer has to name its own headers in full.
    for (const Reach& reach : includesFrom(*src, "platform/scene"))
        EXPECT_TRUE(reach.to == "platform/scene" || reach.to == "platform/core" ||
                    reach.to == "platform/time")
            << reach.where;
}

// What moves the world includes nothing of the renderer, the UI or the application, but for the
// sound's ears: with no listener in the scene they are the camera the player looks through, and
// the camera is the renderer's.
TEST_F(SourceTree, TheSimulationIncludesNothingThatDrawsOrRunsTheApp) {
    // Only the three folders named below are barred; an include of another, such as
    // platform/storage, passes this test.
    for (const char* folder : {"platform/physics", "platform/navigation", "platform/animation",
                               "platform/vehicle", "platform/audio"})
        for (const Reach& reach : includesFrom(*src, folder)) {
            // The colon ends the file name, so the exception covers this one file, and only its
            // includes of platform/render: one of platform/ui would still fail.
            if (reach.where.starts_with("platform/audio/audio_listener.cpp:") &&
                reach.to == "platform/render")
                continue;
            EXPECT_TRUE(reach.to != "platform/render" && reach.to != "platform/ui" &&
                        reach.to != "platform/app")
                << reach.where;
        }
}

// Files under app/ count as game code here, next to the game folders of src/.
TEST_F(SourceTree, NoBackEndHeaderReachesGameCodeThroughAPlatformHeader) {
    std::vector<SourceFile> platform, game = nf::layout::readTree(NF_SOURCE_DIR "/app", "app/");
    // Both vectors have the same type, so the conditional yields the vector itself and push_back
    // fills the chosen one. The files are copied because `src` is shared.
    for (const SourceFile& file : *src)
        (nf::layout::isPlatform(file.path) ? platform : game).push_back(file);
    // With no platform files no chain could be followed, and the check below would pass without
    // testing anything.
    ASSERT_FALSE(platform.empty());
    EXPECT_EQ(nf::layout::backEndLeaks(platform, game), std::vector<std::string>{});
}

} // namespace
