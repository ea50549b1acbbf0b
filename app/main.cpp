// The nightfall executable: the game, the tools for its two stores, or the navigation bake.
#include "autoplay/autoplay_setup.h"
#include "game/ad_service_setup.h"
#include "game/game_over_report.h"
#include "game/nightfall_app.h"
#include "persistence/store_commands.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/navmesh_bake.h"
#include "platform/core/log.h"
#include "platform/storage/data_dir.h"
#include "player/menus/SettingsMenu.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The program's own command named by the words of the command line; its options stand before
// or after its words.
int runCommand(const nf::AppDescription& app, const nf::AppOptions& options) {
    const std::string& name = options.command[0];
    if (name == "save" || name == "prefs") {
        nf::requireOnlyOptions(options, {"--data-dir", "--log"});
        // The store tools run without the application, in the game's own data folder.
        nf::setDataFolderName(app.dataFolder);
        std::vector<std::string> args = options.command;
        if (!options.dataDir.empty())
            args.insert(args.begin(), {"--data-dir", options.dataDir});
        return runStoreCommand(args, std::cout, std::cerr);
    }
    if (name == "navmesh") {
        nf::requireOnlyOptions(options, {"--content", "--log"});
        return nf::runNavMeshBake(app, options.command, options.contentDir, std::cout, std::cerr);
    }
    throw nf::CommandLineError("unknown command \"" + name + "\"");
}

} // namespace

int main(int argc, char** argv) {
    const nf::AppDescription& app = nightfallApp();
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const nf::AppOptions options = nf::parseCommandLine(args, app);
        nf::setDebugLinesToStderr(nf::debugLinesOnTerminal(options, app));
        if (options.help) {
            std::cout << nf::usageText(app);
            return 0;
        }
        if (!options.command.empty())
            return runCommand(app, options);
        return nf::runApplication(app, options, [&options] {
            installGameAdService();
            installGameOverReport();
            SettingsMenu::applyStoredQuality(); // the lobby draws at the level picked too
            if (options.autoplay)
                installAutoplay(options.seed);
        });
    } catch (const nf::CommandLineError& e) {
        std::cerr << app.program << ": " << e.what() << "\n" << nf::usageText(app);
        return 2;
    }
}
