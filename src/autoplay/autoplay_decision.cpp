#include "autoplay/autoplay_decision.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

Action click(Control control, int index = 0) {
    Action a;
    a.click = control;
    a.index = index;
    return a;
}

// The turn towards `wanted`, no faster than a thumb would drag.
nf::Vec2 limitedTurn(nf::Vec2 wanted) {
    return glm::clamp(wanted, nf::Vec2(-kMaxTurnPerFrame), nf::Vec2(kMaxTurnPerFrame));
}

Action decideLobby(const Situation& s) {
    if (s.shopNoticeShown)
        return click(Control::ShopNoticeClose);
    if (s.freeCoinsPanelShown)
        return click(s.watchedFreeCoins ? Control::FreeCoinsClose : Control::FreeCoinsWatch);
    if (s.secondsHere > kLongestLobbyVisit || s.secondsNoProgress > kStuckSeconds)
        return click(Control::LobbyPlay);
    if (s.wheelSpinning)
        return {}; // its outcome (a prize or an advert) comes when it stops
    if (!s.upgraded && s.canAffordUpgrade)
        return click(s.upgradePanelShown ? Control::UpgradeButton : Control::UpgradeTab);
    if (!s.spun)
        return click(s.wheelPanelShown ? Control::SpinButton : Control::WheelTab);
    if (!s.watchedFreeCoins)
        return click(Control::FreeCoins);
    if (!s.visitedShop && s.haveSaveRecord)
        return click(Control::LobbyShop);
    return click(Control::LobbyPlay);
}

Action decideShop(const Situation& s) {
    constexpr float kLongestShopVisit = 30; // [Units: s]
    if (s.secondsHere > kLongestShopVisit || s.secondsNoProgress > kStuckSeconds)
        return click(Control::ShopMenu);
    if (s.shopGunToBuy >= 0 && !s.shopBought)
        return s.shopSelected != s.shopGunToBuy ? click(Control::ShopGun, s.shopGunToBuy)
                                                : click(Control::ShopBuy);
    if (s.shopSelected == 0)
        return click(Control::ShopGun, 1); // a look at the next gun on the stand
    return click(Control::ShopMenu);
}

Action decideDriving(const Situation& s) {
    if (s.secondsInCar > kLongestRide || s.carStalled || s.edgeAhead) {
        Action a = click(Control::ExitCar);
        a.brake = s.edgeAhead;
        return a;
    }
    Action a;
    a.gas = true;
    constexpr float kStraightEnough = 10; // [Units: degrees]
    if (s.enemy.known) {
        const float right = s.enemy.turn.x * static_cast<float>(s.steerSign);
        a.steerLeft = right < -kStraightEnough;
        a.steerRight = right > kStraightEnough;
    }
    return a;
}

// Faces the bearing and walks at it, slowing to turn on the spot when it is well behind.
Action walkTo(const Bearing& b) {
    constexpr float kWalkWithin = 50; // [Units: degrees] of heading error, full stick forward
    Action a;
    a.turn = limitedTurn({b.turn.x, 0});
    a.move = {0, std::abs(b.turn.x) < kWalkWithin ? 1.0f : 0.2f};
    return a;
}

Action decideOnFoot(const Situation& s) {
    const bool canReload = s.magazineSize > 0 && !s.reloading && s.magazine < s.magazineSize;
    // A ride is due: the car comes first unless an enemy is close.
    const bool rideDue = s.secondsSinceCar > kCarEvery && s.car.known;
    const bool enemyClose = s.enemyInView && s.enemy.distance < 2 * kCloseCombat;
    if (rideDue && s.nearCar && !enemyClose)
        return click(Control::EnterCar);
    if (rideDue && !enemyClose && !s.detour)
        return walkTo(s.car);
    if (s.enemyInView) {
        if (s.magazine == 0 && canReload)
            return click(Control::Reload);
        Action a;
        a.turn = limitedTurn(s.enemy.turn);
        a.fire = std::abs(s.enemy.turn.x) < kFireWithin && std::abs(s.enemy.turn.y) < kFireWithin;
        a.move = s.enemy.distance > kCloseCombat ? nf::Vec2{0, 1}
                                                 : nf::Vec2{static_cast<float>(s.strafeSide), 0};
        return a;
    }
    if (s.gunToTry >= 0)
        return click(Control::GunButton, s.gunToTry);
    if (canReload && s.magazine < s.magazineSize / 3)
        return click(Control::Reload);
    constexpr float kPickUpReach = 2.5f; // [Units: m]
    if (s.pickUp.known && s.pickUp.distance < kPickUpReach)
        return click(Control::PickUp);
    if (s.edgeAhead) {
        Action back;
        back.move = {0, -1};
        back.turn = {kMaxTurnPerFrame, 0};
        return back;
    }
    if (s.detour) {
        Action a = click(Control::Jump);
        a.move = {static_cast<float>(s.strafeSide), 0.3f};
        return a;
    }
    if (s.health < kLowHealth && s.pickUp.known)
        return walkTo(s.pickUp);
    if (s.enemy.known) {
        Action a = walkTo(s.enemy);
        a.turn.y = limitedTurn(s.enemy.turn).y; // look at it on the way
        return a;
    }
    if (s.pickUp.known)
        return walkTo(s.pickUp);
    Action wander;
    wander.move = {0, 1};
    wander.turn = {1, 0};
    return wander;
}

Action decideWorld(const Situation& s) {
    if (s.dead) {
        if (s.tripleCoinsOffered)
            return click(Control::TripleCoinsYes);
        // Every other death plays again at once; the others go back to the lobby.
        return click(s.deaths % 2 == 1 ? Control::DeathRestart : Control::DeathLobby);
    }
    if (s.paused)
        return click(Control::PauseLobby); // the bot pauses only to leave
    if (s.secondsInGame > kLongestGame || s.secondsNoProgress > kStuckSeconds || s.fellOff)
        return click(s.inCar ? Control::ExitCar : Control::Pause);
    return s.inCar ? decideDriving(s) : decideOnFoot(s);
}

} // namespace

Action decide(const Situation& s) {
    if (s.advertShown)
        return s.advertDone || s.secondsNoProgress > kStuckSeconds ? click(Control::AdvertClose)
                                                                   : Action{};
    switch (s.place) {
    case Place::Lobby:
        return decideLobby(s);
    case Place::Shop:
        return decideShop(s);
    case Place::GameWorld:
        return decideWorld(s);
    case Place::Elsewhere:
        break;
    }
    return {};
}

} // namespace autoplay
