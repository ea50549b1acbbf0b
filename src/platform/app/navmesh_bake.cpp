/*
 * Bakes the navigation meshes of a content folder's scenes into an output directory, as a command
 * of the program. Scenes are loaded one after another in build order, each in an engine that lives
 * for that scene alone, and each outcome becomes a line of text. The engines share one temporary
 * data directory, which outlives them and is deleted at the end. A separate lookup chooses between
 * a navmesh folder beside the scenes and a build directory.
 */
#include "platform/app/navmesh_bake.h"

#include "platform/app/content.h"
#include "platform/app/platform_setup.h"
#include "platform/navigation/navigation_world.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/write_behind.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace nf {
namespace {

// A data directory of the bake's own: scenes that read or write stores as they load do not
// touch the player's.
class ScratchDataDir {
public:
    explicit ScratchDataDir(const std::string& program)
        : path_(std::filesystem::temp_directory_path() /
                (program + "-bake-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchDataDir() {
        // Store writes still under way must finish first, or they could land in the directory
        // while it is being removed.
        waitForStoreWriter();
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Loads the scene of `index` in an engine of its own; what its mesh became.
NavigationWorld::Baked bakeScene(const Content& content, int index,
                                 const std::filesystem::path& outDir,
                                 const ScratchDataDir& scratch) {
    // A fresh engine reads no baked meshes: baking always builds.
    Engine engine{platformSetup()};
    // Set before the scene loads, since its objects may open stores while loading.
    setDataDirectory(scratch.path());
    setPrefabDirectory(content.scenesDir / "prefabs");
    NavigationWorld& navigation = engine.systems().get<NavigationWorld>();
    navigation.cacheLargeMeshes = false;
    engine.setSceneSource([&content](int i, Scene& scene) {
        loadSceneFile(scene, content.sceneFiles[static_cast<size_t>(i)]);
    });
    engine.loadSceneNow(index);
    return navigation.bakeInto(outDir);
}

} // namespace

std::string bakedNavMeshDirectoryFor(const std::string& scenesDir, const std::string& buildDir) {
    // "game/scenes" gives "game/navmesh", but "game/scenes/" gives "game/scenes/navmesh", because
    // a trailing slash counts as an empty last part.
    const std::filesystem::path beside = std::filesystem::path(scenesDir).parent_path() / "navmesh";
    std::error_code ec;
    return std::filesystem::is_directory(beside, ec) ? beside.string() : buildDir;
}

int runNavMeshBake(const AppDescription& app, const std::vector<std::string>& words,
                   const std::string& contentDir, std::ostream& out, std::ostream& err) {
    // The command's own name is words[0], so a valid call has three words: "navmesh", "bake",
    // OUTDIR. Wrong usage returns 2, a failed bake 1.
    if (words.size() != 3 || words[1] != "bake" || contentDir.empty()) {
        err << app.program << ": navmesh bake takes --content DIR and one OUTDIR\n"
            << "usage: " << app.program << " navmesh bake --content DIR OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir = words[2];
    try {
        const Content content = findContent(contentDir, {}, {});
        const ScratchDataDir scratch(app.program);
        for (size_t i = 0; i < content.sceneFiles.size(); ++i) {
            const std::string scene = content.sceneFiles[i].filename().string();
            switch (bakeScene(content, static_cast<int>(i), outDir, scratch)) {
            case NavigationWorld::Baked::Written:
                out << scene << ": baked\n";
                break;
            case NavigationWorld::Baked::NoMesh:
                out << scene << ": nothing to walk on\n";
                break;
            // The first mesh that cannot be written ends the run; files of earlier scenes stay in
            // place.
            case NavigationWorld::Baked::Failed:
                err << app.program << ": cannot write the navigation mesh of " << scene << " into "
                    << outDir.string() << "\n";
                return 1;
            }
        }
        return 0;
    } catch (const SceneError& e) {
        err << app.program << ": bad scene data: " << e.what() << "\n";
    } catch (const std::exception& e) {
        err << app.program << ": " << e.what() << "\n";
    }
    return 1;
}

} // namespace nf
