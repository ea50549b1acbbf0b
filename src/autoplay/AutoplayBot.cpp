#include "autoplay/AutoplayBot.h"

#include "autoplay/autoplay_controls.h"
#include "lobby/lobby_view.h"
#include "platform/ads/simulated_ad_driver.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_space.h"
#include "player/controls/look_area_view.h"
#include "progress/progress_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace autoplay {
namespace {

constexpr float kClickGap = 0.25f;       // [Units: s] between a click's release and the next press
constexpr float kLookReach = 300;        // [Units: screen px] of drag before the finger is lifted
constexpr float kProgressDistance = 3;   // [Units: m] walked or driven that counts as progress
constexpr float kBlockedCheck = 1.5f;    // [Units: s] between two checks for a blocked walk
constexpr float kBlockedDistance = 0.5f; // [Units: m] moved in a check that counts as blocked
constexpr float kDetourSeconds = 1.5f;   // [Units: s] of side-stepping round a block
constexpr float kCarCheck = 3;           // [Units: s] between two checks for a stalled car
constexpr float kStalledDistance = 2;    // [Units: m] driven in a check that counts as stalled
constexpr float kSideChange = 2;         // [Units: s] between two draws of the side-step side
constexpr float kGunChange = 60;         // [Units: s] between two gun changes
constexpr float kSettleSeconds = 0.2f;   // [Units: s] after a load before the first touch

Place placeOf(const nf::Scene& scene) {
    const Screen screen = screenOf(scene);
    return screen == Screen::Lobby       ? Place::Lobby
           : screen == Screen::GameWorld ? Place::GameWorld
           : screen == Screen::Shop      ? Place::Shop
                                         : Place::Elsewhere;
}

std::vector<nf::Ref<nf::GameObject>> only(nf::GameObject* object) {
    return {nf::Ref<nf::GameObject>(object)};
}

} // namespace

void AutoplayBot::awake() {
    nf::Engine::current().addSceneLoadedListener([self = nf::Ref<AutoplayBot>(this)](nf::Scene&) {
        if (AutoplayBot* bot = self.get())
            bot->sceneLoaded_ = true;
    });
}

void AutoplayBot::onEnable() {
    engine_ = &nf::Engine::current();
    engine_->addHandOff(nf::Engine::HandOff::Input, this,
                        [this](float realSeconds) { play(realSeconds); });
}

void AutoplayBot::onDisable() {
    // Only the hand-off: this may run while the engine takes its scenes down.
    if (engine_)
        engine_->removeHandOff(this);
    engine_ = nullptr;
}

void AutoplayBot::play(float realSeconds) {
    nf::Scene& scene = engine_->scene();
    if (sceneLoaded_)
        arrive(scene);
    for (float* timer : {&secondsHere_, &secondsNoProgress_})
        *timer += realSeconds;
    for (float* timer : {&secondsToNextClick_, &secondsOfDetour_, &secondsToSideChange_})
        *timer -= realSeconds;
    tally_.stayed(place_, realSeconds);
    if (const int coins = ProgressView::now().coins; coins != coins_) {
        tally_.purchases += coins < coins_;
        tally_.coinsMoved(coins_, coins, place_ == Place::GameWorld ? CoinsIn::Game : coinsFrom_,
                          coinsFor_);
        coins_ = coins;
        progress();
    }
    const Situation sit = look(realSeconds);
    const Action act_ = decide(sit);
    // A new scene's controls take a finger once they have started.
    if (secondsHere_ > kSettleSeconds)
        act(act_, realSeconds);
}

void AutoplayBot::arrive(nf::Scene& scene) {
    sceneLoaded_ = false;
    releaseAll(scene);
    place_ = placeOf(scene);
    tally_.entered(place_);
    secondsHere_ = 0;
    progress();
    world_.clear();
    switch (place_) {
    case Place::GameWorld:
        // A game: the next visit between games starts afresh.
        upgraded_ = spun_ = watchedFreeCoins_ = visitedShop_ = false;
        wasDead_ = wasInCar_ = carStalled_ = false;
        // A game opens with a ride: the far side of the map is a long walk.
        secondsSinceCar_ = kCarEvery;
        secondsInCar_ = 0;
        secondsToGunChange_ = kGunChange;
        break;
    case Place::Lobby:
        haveSaveRecord_ = LobbyView::saveRecordExists();
        break;
    case Place::Shop:
        visitedShop_ = true;
        shopBought_ = false;
        shopGunsOwned_ = -1;
        break;
    case Place::Elsewhere:
        break;
    }
}

Situation AutoplayBot::look(float realSeconds) {
    nf::Scene& scene = engine_->scene();
    Situation s;
    s.place = place_;
    const auto* driver = engine_->persistentScene().findFirst<nf::SimulatedAdDriver>();
    if (const nf::SimulatedAdService* ads = driver ? driver->service() : nullptr) {
        s.advertShown = ads->showing();
        s.advertDone = ads->canClose() && ads->secondsLeft() <= 0;
    }
    if (s.advertShown != advertWasShown_)
        progress();
    advertWasShown_ = s.advertShown;
    switch (place_) {
    case Place::Lobby:
        lookAtLobby(scene, s);
        break;
    case Place::Shop:
        lookAtShop(scene, s);
        break;
    case Place::GameWorld:
        lookAtWorld(scene, realSeconds, s);
        break;
    case Place::Elsewhere:
        break;
    }
    s.secondsHere = secondsHere_;
    s.secondsNoProgress = secondsNoProgress_;
    return s;
}

void AutoplayBot::lookAtLobby(nf::Scene& scene, Situation& s) {
    s.haveSaveRecord = haveSaveRecord_;
    s.shopNoticeShown = shownAt(*engine_, "Menu/ShopNoticePanel");
    s.upgradePanelShown = shownAt(*engine_, "Menu/Panels/UpgradePanel");
    s.wheelPanelShown = shownAt(*engine_, "Menu/Panels/WheelPanel");
    s.freeCoinsPanelShown = shownAt(*engine_, "Menu/FreeCoinsPanel");
    const LobbyView lobby = LobbyView::of(scene);
    s.wheelSpinning = lobby.wheelSpinning;
    const std::optional<int> upgradePrice = ProgressView::nextUpgradePrice(lobby.gunOnStand);
    s.canAffordUpgrade = upgradePrice && coins_ >= *upgradePrice;
    s.upgraded = upgraded_;
    s.spun = spun_;
    s.watchedFreeCoins = watchedFreeCoins_;
    s.visitedShop = visitedShop_;
}

void AutoplayBot::lookAtShop(nf::Scene& scene, Situation& s) {
    const ShopView shop = ShopView::of(scene);
    if (shop.open) {
        const int count = static_cast<int>(std::count(shop.owned.begin(), shop.owned.end(), true));
        if (shopGunsOwned_ >= 0 && count > shopGunsOwned_)
            tally_.purchases += count - shopGunsOwned_;
        shopGunsOwned_ = count;
        tally_.moneySeen(shop.money);
        tally_.gunsOwned = count;
        for (size_t gun = 1; gun < shop.owned.size() && gun < shop.prices.size(); ++gun)
            if (!shop.owned[gun] && shop.prices[gun] <= shop.money &&
                (s.shopGunToBuy < 0 ||
                 shop.prices[gun] < shop.prices[static_cast<size_t>(s.shopGunToBuy)]))
                s.shopGunToBuy = static_cast<int>(gun);
    }
    if (shop.gunOnStand)
        s.shopSelected = *shop.gunOnStand;
    s.shopBought = shopBought_;
}

void AutoplayBot::lookAtWorld(nf::Scene& scene, float realSeconds, Situation& s) {
    countKills(world_.look(scene, tally_.kills, realSeconds, s));
    if (world_.gunsOwned() >= 0)
        tally_.gunsOwned = world_.gunsOwned();
    lookAtGameMenus(s);
    const nf::Vec3 body = world_.bodyPosition();
    watchProgress(body);
    watchRide(body, realSeconds, s);
    watchSteering(s);
    watchBlockedWalk(body, realSeconds, s);
    chooseGun(realSeconds, s);
}

void AutoplayBot::countKills(const PerEnemyKind<int>& fallen) {
    for (size_t kind = 0; kind < fallen.size(); ++kind)
        if (fallen[kind] > 0) {
            tally_.kills[kind] += fallen[kind];
            progress();
        }
}

void AutoplayBot::lookAtGameMenus(Situation& s) {
    s.dead = shownAt(*engine_, "HUD/DieMenu");
    tally_.deaths += s.dead && !wasDead_;
    wasDead_ = s.dead;
    s.deaths = tally_.deaths;
    s.tripleCoinsOffered = shownAt(*engine_, "HUD/DieMenu/X3Offer/Yes");
    s.paused = shownAt(*engine_, "HUD/PauseMenu");
    s.secondsInGame = secondsHere_;
}

void AutoplayBot::watchProgress(nf::Vec3 body) {
    // Across the ground: a fall is no progress.
    if (glm::length(nf::Vec2(body.x - progressAnchor_.x, body.z - progressAnchor_.z)) >
        kProgressDistance) {
        progressAnchor_ = body;
        progress();
    }
}

void AutoplayBot::watchRide(nf::Vec3 body, float realSeconds, Situation& s) {
    if (s.inCar) {
        if (!wasInCar_) {
            ++tally_.rides;
            secondsInCar_ = secondsSinceCarCheck_ = 0;
            carCheckAt_ = body;
            carStalled_ = false;
        }
        secondsInCar_ += realSeconds;
        secondsSinceCarCheck_ += realSeconds;
        if (secondsSinceCarCheck_ > kCarCheck) {
            carStalled_ = glm::length(body - carCheckAt_) < kStalledDistance;
            carCheckAt_ = body;
            secondsSinceCarCheck_ = 0;
        }
    } else {
        if (wasInCar_)
            secondsSinceCar_ = 0;
        secondsSinceCar_ += realSeconds;
    }
    s.secondsInCar = secondsInCar_;
    s.secondsSinceCar = secondsSinceCar_;
    s.carStalled = carStalled_;
}

void AutoplayBot::watchSteering(Situation& s) {
    if (s.inCar && wasInCar_ && lastSteer_ != 0) {
        // Steering right should turn the car's heading to the right.
        constexpr float kSeenTurn = 0.05f; // [Units: degrees] in a frame
        float swing = std::fmod(world_.viewYaw() - lastCarYaw_ + 540.0f, 360.0f) - 180.0f;
        if (std::abs(swing) > kSeenTurn)
            steerScore_ += swing * static_cast<float>(lastSteer_) > 0 ? 1 : -1;
    }
    lastCarYaw_ = world_.viewYaw();
    wasInCar_ = s.inCar;
    s.steerSign = steerScore_ >= 0 ? 1 : -1;
}

void AutoplayBot::watchBlockedWalk(nf::Vec3 body, float realSeconds, Situation& s) {
    // A walk that gets nowhere (a wall, a fence) is taken round by side-stepping for a while.
    secondsSinceMoveCheck_ += realSeconds;
    if (secondsSinceMoveCheck_ > kBlockedCheck) {
        if (!s.inCar && !s.enemyInView && glm::length(body - moveCheckAt_) < kBlockedDistance) {
            secondsOfDetour_ = kDetourSeconds;
            strafeSide_ = random_.range(0, 2) == 0 ? -1 : 1;
        }
        moveCheckAt_ = body;
        secondsSinceMoveCheck_ = 0;
    }
    if (secondsToSideChange_ <= 0) {
        secondsToSideChange_ = kSideChange;
        strafeSide_ = random_.range(0, 2) == 0 ? -1 : 1;
    }
    s.strafeSide = strafeSide_;
    s.detour = secondsOfDetour_ > 0;
}

void AutoplayBot::chooseGun(float realSeconds, Situation& s) {
    secondsToGunChange_ -= realSeconds;
    const auto& owned = world_.ownedGuns();
    if (secondsToGunChange_ <= 0 && !owned.empty()) {
        secondsToGunChange_ = kGunChange;
        // Any owned gun, the one in hand too: its button is pressed all the same.
        gunWanted_ = owned[static_cast<size_t>(random_.range(0, static_cast<int>(owned.size())))];
    }
    s.gunToTry = gunWanted_;
}

void AutoplayBot::act(const Action& a, float realSeconds) {
    nf::Scene& scene = engine_->scene();
    const bool world = place_ == Place::GameWorld;
    stick_.pushStick(scene, world ? scene.findPath("HUD/MoveStick") : nullptr, a.move);

    nf::GameObject* area = world ? scene.findPath("HUD/TouchField") : nullptr;
    const std::optional<LookAreaView> field = LookAreaView::of(area);
    if (glm::length(lookOffset_) > kLookReach) {
        look_.release(scene); // lifted, to be put down again at the area's centre
        lookOffset_ = nf::Vec2(0);
    } else if (field && realSeconds > 0) {
        const float degreesPerPixel = field->turnPerPixel * realSeconds;
        const nf::Vec2 drag{a.turn.x / degreesPerPixel, -a.turn.y / degreesPerPixel};
        // A first call only puts the finger down; while another binding's finger holds the
        // area (the desktop bindings keep one on it), that finger is dragged instead.
        const bool wasHeld = look_.held();
        look_.drag(scene, area, drag);
        if (wasHeld)
            lookOffset_ += drag;
    } else
        look_.release(scene);

    auto hold = [&](nf::VirtualFinger& finger, bool wanted, const char* path) {
        finger.holdFirstShown(scene, wanted && world, only(world ? scene.findPath(path) : nullptr));
    };
    hold(fire_, a.fire, "HUD/FireButton");
    hold(gas_, a.gas, "HUD/CarCanvas/Gas");
    hold(brake_, a.brake, "HUD/CarCanvas/Brake");
    hold(steerLeft_, a.steerLeft, "HUD/CarCanvas/SteerLeft");
    hold(steerRight_, a.steerRight, "HUD/CarCanvas/SteerRight");

    lastSteer_ = a.steerRight ? 1 : a.steerLeft ? -1 : 0;
    lastSteer_ *= steerScore_ >= 0 ? 1 : -1; // the side the car was meant to turn to
    if (tap_.held()) {
        tap_.release(scene); // the click
        secondsToNextClick_ = kClickGap;
    } else if (a.click != Control::None && secondsToNextClick_ <= 0)
        click(a.click, a.index);
}

void AutoplayBot::click(Control control, int index) {
    nf::GameObject* target = controlObject(*engine_, control, index);
    if (!nf::shownOnScreen(target))
        return;
    tap_.holdFirstShown(engine_->scene(), true, only(target));
    switch (control) {
    case Control::UpgradeButton:
        upgraded_ = true;
        coinsFor_ = CoinsOut::Upgrade;
        break;
    case Control::SpinButton:
        spun_ = true;
        coinsFrom_ = CoinsIn::Wheel;
        break;
    case Control::FreeCoinsWatch:
        watchedFreeCoins_ = true;
        coinsFrom_ = CoinsIn::FreeCoins;
        break;
    case Control::ShopBuy:
        shopBought_ = true;
        break;
    case Control::GunButton:
        gunWanted_ = -1;
        return; // a gun change in a game is no progress
    case Control::Reload:
    case Control::Jump:
    case Control::PickUp:
        return;
    default:
        break;
    }
    progress();
}

void AutoplayBot::releaseAll(nf::Scene& scene) {
    for (nf::VirtualFinger* finger :
         {&stick_, &look_, &fire_, &gas_, &brake_, &steerLeft_, &steerRight_, &tap_})
        finger->release(scene);
    lookOffset_ = nf::Vec2(0);
}

} // namespace autoplay
