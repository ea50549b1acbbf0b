// The game's figures on the last line of --stats, in the order the line shows them. Each
// reader takes its value from the live scene at exit; with no player controller in the scene
// (the lobby, the shop) the player's figures are null.
#include "platform/app/game_figures.h"

#include "enemies/EnemyCensus.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "player/hud/CounterCanvas.h"
#include "vehicles/CarUserControl.h"

#include <algorithm>

namespace {

nlohmann::json fromPlayer(nf::Engine& engine, nlohmann::json (*read)(const Controllers&)) {
    const Controllers* player = engine.scene().findFirst<Controllers>();
    return player ? read(*player) : nlohmann::json();
}

// The enemies alive now, of one kind.
template <int EnemyCensus::*kind> nlohmann::json alive(nf::Engine& engine) {
    return EnemyCensus::of(engine.scene()).*kind;
}

const nf::GameFigure kFigures[] = {
    {"soldiers", alive<&EnemyCensus::soldiers>},
    {"guards", alive<&EnemyCensus::guards>},
    {"spiders", alive<&EnemyCensus::spiders>},
    {"wolves", alive<&EnemyCensus::wolves>},
    {"playerHealth",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json { return p.healthBar; });
     }},
    {"playerShield",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json { return p.shieldBar; });
     }},
    {"playerDead",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json { return p.needToDie; });
     }},
    // This game's kills and the coins earned in it (kill pay and coin pick-ups).
    {"kills",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json {
             return p.counterCanvas ? p.counterCanvas->returnNumOfKills() : 0;
         });
     }},
    {"coins",
     [](nf::Engine& e) {
         return fromPlayer(
             e, [](const Controllers& p) -> nlohmann::json { return p.moneyEarnedThisTime; });
     }},
    {"skeletonTime", [](nf::Engine& e) -> nlohmann::json { return skeletonTimeIsOn(e.scene()); }},
    // Whether a car is being driven.
    {"inCar",
     [](nf::Engine& e) -> nlohmann::json {
         const auto cars = e.scene().findAll<CarUserControl>();
         return std::any_of(cars.begin(), cars.end(),
                            [](const CarUserControl* car) { return car->inCar; });
     }},
};

} // namespace
