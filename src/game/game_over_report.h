#pragma once
// One line at the end of every game: "game-over: " and JSON, printed (and flushed) on the
// standard output and written to the debug log when the game's scene goes (death and restart,
// back to the lobby) and, for a game still on at exit, among the exit lines. Keys, in order:
//   died         whether the player died in this game
//   left         what came after it: "restart", "lobby", "shop" or "exit"
//   seconds      [Units: s of game time] alive in it
//   kills        {"soldiers", "guards", "spiders", "wolves"}: kills by kind
//   lastBlow     the source of the fatal damage (an enemy kind, "rocket" or "other"); null alive
//   damage       {each kind, "rocket", "other"}: [Units: health points] taken, by source; "other"
//                is damage that names no source (a scripted call)
//   coins        {each kind, "pickUps", "tripleCoins"}: [Units: coins] paid by kills of each
//                kind, coin pick-ups and the death menu's triple-coins advert
//   guns         {gun name: {"shots", "hits"}}: each gun's shots and those that hit an enemy
//   gun          the name of the gun in hand
//   upgrades     {gun name: level}: each gun's upgrade level (1 to 10)
//   nightEvents  night events (skeleton time) that began during the game
// Keys stay stable; later ones may be added.
#include "platform/scene/component.h"
#include "player/game_ledger.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Controllers;

// What the open game's player showed at the last frame; the line is made from it only when
// the game ends (the player is gone with its scene by then).
struct GameOverSeen {
    GameLedger ledger;
    bool died = false;
    long paid = 0;                         // [Units: coins] the game's own pay
    int coinBalance = 0;                   // [Units: coins]
    int inHand = -1;                       // gun index
    std::vector<std::pair<int, int>> guns; // shots and enemy hits, by gun index
};

// Watches the loaded scene from the persistent scene, after every frame's updates.
class GameOverReport : public nf::Component {
public:
    static constexpr const char* kObjectName = "GameOverReport";

    void lateUpdate() override;
    // The open game's line, "game-over: {...}" ended as `left` says; "" with no game open.
    std::string closeGame(const char* left);

private:
    void openGame(Controllers& player);
    void look(const Controllers& player);
    nlohmann::ordered_json figures(const GameOverSeen& seen) const;

    nf::Ref<Controllers> player_;
    std::optional<GameOverSeen> seen_; // none: no game open
    int coinsAtStart_ = 0;             // [Units: coins] the balance when the game opened
    int nightEvents_ = 0;
    bool night_ = false;
};

// Puts the report on the persistent scene of the current engine, with its exit line.
void installGameOverReport();
