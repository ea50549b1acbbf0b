// The nightfall executable: the game, the tools for its two stores, or the navigation bake.
#include "autoplay/autoplay_setup.h"
#include "game/ad_service_setup.h"
#include "game/nightfall_app.h"
#include "persistence/store_commands.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/navmesh_bake.h"
#include "platform/storage/data_dir.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const nf::AppDescription& app = nightfallApp();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "save" || args[0] == "prefs")) {
        // The store tools run without the application, in the game's own data folder.
        nf::setDataFolderName(app.dataFolder);
        return runStoreCommand(args, std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "navmesh")
        return nf::runNavMeshBake(app, args, std::cout, std::cerr);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << nf::usageText(app);
        return 0;
    }
    try {
        const nf::AppOptions options = nf::parseCommandLine(args, app);
        return nf::runApplication(app, options, [&options] {
            installGameAdService();
            if (options.autoplay)
                installAutoplay(options.seed);
        });
    } catch (const nf::CommandLineError& e) {
        std::cerr << app.program << ": " << e.what() << "\n" << nf::usageText(app);
        return 2;
    }
}
