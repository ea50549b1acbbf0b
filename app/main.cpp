// The nightfall executable: the game, the tools for its two stores, or the navigation bake.
#include "ad_service_setup.h"
#include "persistence/store_commands.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/navmesh_bake.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "save" || args[0] == "prefs"))
        return runStoreCommand(args, std::cout, std::cerr);
    if (!args.empty() && args[0] == "navmesh")
        return nf::runNavMeshBake(args, std::cout, std::cerr);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << nf::usageText();
        return 0;
    }
    try {
        const nf::AppOptions options = nf::parseCommandLine(args);
        return nf::runApplication(options, installGameAdService);
    } catch (const nf::CommandLineError& e) {
        std::cerr << "nightfall: " << e.what() << "\n" << nf::usageText();
        return 2;
    }
}
