#include "game/nightfall_app.h"

#include "persistence/save_system.h"

const nf::AppDescription& nightfallApp() {
    static const nf::AppDescription app{
        .program = "nightfall",
        .title = "Nightfall Strike",
        .dataFolder = "nightfall-strike",
        .scenes = {"the lobby", "the game world", "the gun shop"},
        // The store tools (persistence/store_commands.h) and the navigation bake
        // (platform/app/navmesh_bake.h).
        .commands = {"save show [--data-dir DIR]", "save write [--data-dir DIR] JSON",
                     "prefs show [--data-dir DIR]", "navmesh bake --content DIR OUTDIR"},
        .storeFiles = {saveSystem::fileName},
        // Read by the save file (persistence/save_system.cpp), the ad component and the
        // platform's ad service (ads/adsMonetization.cpp, platform/ads/simulated_ad_service.cpp)
        // and the bonus wheel's probe (lobby/SpinWheel.cpp).
        .settings = {"save.libraryName", "ads.gameId", "ads.loadSeconds", "ads.showSeconds",
                     "probe.address", "probe.timeoutSeconds", "probe.enabled"},
    };
    return app;
}
