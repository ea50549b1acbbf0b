/*
 * Follows one game at a time by watching which player controller the scene holds. Each frame with
 * a player copies its figures into seen_, because the player can no longer be read once its scene
 * is gone. When the player vanishes or changes, the last copy is turned into the printed line, and
 * a new player then opens the next game. A game still open at exit is closed by the exit report
 * instead, through the same closeGame.
 */
#include "game/game_over_report.h"

#include "enemies/EnemyCensus.h"
#include "enemies/enemy_kinds.h"
#include "platform/app/exit_report.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "player/Controllers.h"
#include "progress/coin_balance.h"
#include "progress/gun_table.h"
#include "progress/upgrade_levels.h"
#include "weapons/gunAbstruct.h"
#include "weapons/gun_in_hand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace {

// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
double tenths(double value) {
    return std::round(value * 10) / 10;
}

// {kind: value} for every enemy kind, then the `extra` sources.
template <class Map>
nlohmann::ordered_json bySource(const Map& map, std::initializer_list<std::string_view> extra) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto put = [&](std::string_view key) {
        const auto value = GameLedger::of(map, key);
        // Only fractional values are rounded; whole counts go in as integers and so print without
        // a decimal point.
        if constexpr (std::is_floating_point_v<decltype(value)>)
            json[std::string(key)] = tenths(value);
        else
            json[std::string(key)] = value;
    };
    for (const EnemyKindRow& row : kEnemyKinds)
        put(row.plural);
    for (std::string_view key : extra)
        put(key);
    return json;
}

// Judges by the scene that is loaded once the game's player is gone: finding the game world (index
// 1) again means a restart.
const char* leftFor(const nf::Scene& scene) {
    switch (scene.buildIndex()) {
    case 0:
        return "lobby";
    case 1:
        return "restart";
    default:
        return "shop";
    }
}

} // namespace

void GameOverReport::lateUpdate() {
    nf::Engine& engine = nf::Engine::current();
    Controllers* player = engine.scene().findFirst<Controllers>();
    // The open game's player is gone with its scene, or another game has begun.
    if (seen_ && (!player_ || player != player_.get())) {
        // Must run before openGame, which overwrites the starting balance and night count that the
        // closing line still needs.
        const std::string line = closeGame(leftFor(engine.scene()));
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout); // a reader of a long run takes each game as it ends
        nf::logDebug(line);
    }
    // closeGame has cleared player_, so after a restart the new player differs from it and is
    // opened in this same frame.
    if (player && player != player_.get())
        openGame(*player);
    if (!player)
        return;
    const bool night = skeletonTimeIsOn(engine.scene());
    // Counts only the change from day to night, so a night lasting many frames adds one.
    nightEvents_ += night && !night_;
    night_ = night;
    look(*player);
}

void GameOverReport::openGame(Controllers& player) {
    player_ = &player;
    coinsAtStart_ = progress::coinBalance();
    nightEvents_ = 0;
    // Starting from false means that a night already on in the game's first frame counts as one
    // event.
    night_ = false;
}

void GameOverReport::look(const Controllers& player) {
    // The first look creates the snapshot, and from then on the game counts as open for closeGame.
    if (!seen_)
        seen_.emplace();
    GameOverSeen& seen = *seen_;
    seen.ledger = player.ledger; // assigned in place: the maps keep their nodes
    seen.died = player.needToDie;
    seen.paid = static_cast<long>(player.moneyEarnedThisTime);
    seen.coinBalance = progress::coinBalance();
    seen.inHand = gunInHand(player);
    // Sized by the gun table rather than the player's array, so figures can index it by every gun;
    // a gun with no object or model keeps zeros.
    seen.guns.resize(static_cast<size_t>(progress::gunCount()));
    for (size_t gun = 0; gun < seen.guns.size(); ++gun) {
        const nf::GameObject* object =
            gun < player.gunsArray.size() ? player.gunsArray[gun].get() : nullptr;
        const gunAbstruct* model = object ? object->getComponent<gunAbstruct>() : nullptr;
        seen.guns[gun] = {model ? model->shotsFired : 0, model ? model->enemyHits : 0};
    }
}

std::string GameOverReport::closeGame(const char* left) {
    player_ = nullptr;
    // An empty string tells the callers that there was no game to report.
    if (!seen_)
        return {};
    nlohmann::ordered_json line = figures(*seen_);
    // Dropping the snapshot keeps the same game from being reported twice, for instance again at
    // exit.
    seen_.reset();
    // figures has already placed "left" as null, so this fills it in without moving it from its
    // second place in the ordered JSON.
    line["left"] = left;
    return "game-over: " + line.dump();
}

nlohmann::ordered_json GameOverReport::figures(const GameOverSeen& seen) const {
    const GameLedger& ledger = seen.ledger;
    // Coins the balance gained beyond what the game paid itself: the triple-coins advert's.
    auto coins = bySource(ledger.coins, {GameLedger::kPickUps});
    // With 100 coins at the start, 30 paid by the game and a balance of 190, this gives 60. A
    // balance that fell through spending is held at 0 rather than shown as negative.
    coins["tripleCoins"] =
        std::max(0L, static_cast<long>(seen.coinBalance) - coinsAtStart_ - seen.paid);
    nlohmann::ordered_json guns = nlohmann::ordered_json::object();
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (int gun = 0; gun < progress::gunCount(); ++gun) {
        const char* name = progress::gunDef(gun).displayName;
        const auto [shots, hits] = seen.guns[static_cast<size_t>(gun)];
        guns[name] = {{"shots", shots}, {"hits", hits}};
        upgrades[name] = progress::upgradeLevel(gun); // kept in the store: unchanged by a game
    }
    return {
        {"died", seen.died},
        {"left", nullptr},
        {"seconds", tenths(ledger.seconds)},
        {"kills", bySource(ledger.kills, {})},
        {"lastBlow", ledger.lastBlow.empty() ? nlohmann::ordered_json()
                                             : nlohmann::ordered_json(ledger.lastBlow)},
        {"damage", bySource(ledger.damage, {GameLedger::kRocket, GameLedger::kOther})},
        {"coins", coins},
        {"guns", guns},
        {"gun", progress::isGunIndex(seen.inHand)
                    ? nlohmann::ordered_json(progress::gunDef(seen.inHand).displayName)
                    : nlohmann::ordered_json()},
        {"upgrades", upgrades},
        {"nightEvents", nightEvents_},
    };
}

void installGameOverReport() {
    nf::Scene& persistent = nf::Engine::current().persistentScene();
    auto& report =
        persistent.createObject(GameOverReport::kObjectName).addComponent<GameOverReport>();
    // The callback holds a Ref instead of a pointer and checks it, since the component may be gone
    // when the exit lines are gathered.
    nf::addExitReport([ref = nf::Ref<GameOverReport>(&report)] {
        GameOverReport* r = ref.get();
        return r ? r->closeGame("exit") : std::string();
    });
}
