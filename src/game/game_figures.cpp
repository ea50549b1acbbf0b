// The game's figures on the last line of --stats, in the order the line shows them. Each
// reader takes its value from the live scene at exit; with no player controller in the scene
// (the lobby, the shop) the player's figures are null, and the stored progress shows everywhere.
#include "platform/app/game_figures.h"

#include "enemies/EnemyCensus.h"
#include "persistence/save_system.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "player/hud/CounterCanvas.h"
#include "progress/coin_balance.h"
#include "vehicles/CarUserControl.h"
#include "weapons/gunAbstruct.h"
#include "weapons/gun_in_hand.h"

#include <algorithm>

namespace {

nlohmann::json fromPlayer(nf::Engine& engine, nlohmann::json (*read)(const Controllers&)) {
    const Controllers* player = engine.scene().findFirst<Controllers>();
    return player ? read(*player) : nlohmann::json();
}

// A count summed over all the player's guns, in hand or not.
template <int gunAbstruct::*count> nlohmann::json sumOverGuns(nf::Engine& engine) {
    return fromPlayer(engine, [](const Controllers& p) -> nlohmann::json {
        int sum = 0;
        for (const nf::Ref<nf::GameObject>& object : p.gunsArray)
            if (const gunAbstruct* gun = object ? object->getComponent<gunAbstruct>() : nullptr)
                sum += gun->*count;
        return sum;
    });
}

// The enemies alive now, one figure for each kind, first on the line.
[[maybe_unused]] const bool kEnemyFigures = [] {
    for (const EnemyKindRow& row : kEnemyKinds)
        nf::addGameFigure(std::string(row.plural),
                          [kind = row.kind](nf::Engine& e) -> nlohmann::json {
                              return EnemyCensus::of(e.scene()).aliveOf(kind);
                          });
    return true;
}();

const nf::GameFigure kFigures[] = {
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
    {"gun",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json { return gunInHand(p); });
     }},
    // The bullets left in the magazine of the gun in hand.
    {"magazine",
     [](nf::Engine& e) {
         return fromPlayer(e, [](const Controllers& p) -> nlohmann::json {
             const gunAbstruct* model = gunModelInHand(p);
             return model ? nlohmann::json(model->bulletsCount) : nlohmann::json();
         });
     }},
    // This game's shots by every gun, and those that hit an enemy.
    {"shots", sumOverGuns<&gunAbstruct::shotsFired>},
    {"hits", sumOverGuns<&gunAbstruct::enemyHits>},
    {"skeletonTime", [](nf::Engine& e) -> nlohmann::json { return skeletonTimeIsOn(e.scene()); }},
    // Whether a car is being driven.
    {"inCar",
     [](nf::Engine& e) -> nlohmann::json {
         const auto cars = e.scene().findAll<CarUserControl>();
         return std::any_of(cars.begin(), cars.end(),
                            [](const CarUserControl* car) { return car->inCar; });
     }},
    // The stored progress, in every scene: the coin balance, and the save record's gun-shop money
    // and gun in use (null before the first game has made a record).
    {"coinsBalance", [](nf::Engine&) -> nlohmann::json { return progress::coinBalance(); }},
    {"money",
     [](nf::Engine&) {
         const auto record = saveSystem::inspectPlayer().record;
         return record ? nlohmann::json(record->money) : nlohmann::json();
     }},
    {"gunToUse",
     [](nf::Engine&) {
         const auto record = saveSystem::inspectPlayer().record;
         return record ? nlohmann::json(record->GunToUse) : nlohmann::json();
     }},
};

} // namespace
