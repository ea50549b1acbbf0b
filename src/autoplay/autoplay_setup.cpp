#include "autoplay/autoplay_setup.h"

#include "autoplay/AutoplayBot.h"
#include "autoplay/shop_prices.h"
#include "platform/app/exit_report.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

void installAutoplay(std::uint64_t seed) {
    nf::Scene& persistent = nf::Engine::current().persistentScene();
    auto& bot = persistent.createObject(autoplay::AutoplayBot::kObjectName)
                    .addComponent<autoplay::AutoplayBot>();
    // Its own numbers, apart from the game's draws: the same seed gives the same game.
    bot.seed(seed ^ 0x9e3779b97f4a7c15ULL);
    nf::addExitReport([ref = nf::Ref<autoplay::AutoplayBot>(&bot)] {
        const autoplay::AutoplayBot* b = ref.get();
        return b ? b->tally().line() : std::string();
    });
    nf::addExitReport(autoplay::pricesLine);
}
