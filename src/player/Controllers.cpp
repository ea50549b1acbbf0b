#include "player/Controllers.h"

#include "ads/adsMonetization.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/reflect/registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "platform/ui/health_bar.h"
#include "player/PlayerCrouch.h"
#include "player/camera/MiniMapCamera.h"
#include "player/controls/Joystick.h"
#include "player/controls/TouchField.h"
#include "player/hud/CounterCanvas.h"
#include "player/hud/levelUp.h"
#include "player/hud/strike.h"
#include "progress/coin_balance.h"
#include "progress/game_start_record.h"
#include "progress/kill_totals.h"
#include "progress/skins.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

// The night-time skeleton controller, switched off when the player dies.
constexpr const char* kSkeletonTimeName = "SkeletonTime";
// Squared angular speed [Units: (rad/s)^2] from which the body counts as turning.
constexpr float kTurningSquaredSpeed = 1e-10f;

// A bar without a widget still counts; it is just not drawn.
void showBar(nf::HealthBar* bar, float current, float maximum) {
    if (bar)
        bar->UpdateBar(current, maximum);
}

} // namespace

void Controllers::start() {
    if (auto* ads = nf::findFirst<adsMonetization>())
        ads->stopShowBannerAgain();
    joystick = nf::findFirst<Joystick>();
    counterCanvas = nf::findFirst<CounterCanvas>();
    strike = nf::findFirst<::strike>();
    touchfield = nf::findFirst<TouchField>();
    miniMap = nf::findFirst<MiniMapCamera>();
    levelUp = nf::findFirst<::levelUp>();
    crouch = nf::findFirst<PlayerCrouch>();
    nf::AudioSettings::setMasterVolume(1);
    nf::Time::setTargetFrameRate(kTargetFrameRate);
    nf::QualitySettings::setShadows(nf::ShadowQuality::Disable);
    touchFieldGameObject = touchfield ? &touchfield->gameObject() : nullptr;
    totalMoney = progress::coinBalance();
    if (jumpAudio)
        jumpAudio->stop();
    nf::Time::setTimeScale(1);
    if (dieManu)
        dieManu->setActive(false);
    ceackIfFirstTimePlayForSAVEOrLoad();
    // Always the first gun, whatever gun the record names: the gun controller switches later.
    if (!gunsArray.empty() && gunsArray[0])
        gunsArray[0]->setActive(true);
    showBar(healthBar00.get(), healthBar, SAVEMAXhealth);
    showBar(shieldBar01.get(), shieldBar, SAVEMAXhealth);
    saveTransform = transform().position();
    if (backGroundAudio) {
        backGroundAudio->loop = true;
        backGroundAudio->play();
    }
    if (miniMap)
        miniMap->updateMapPlayer();
    paintGunSkins();
}

void Controllers::ceackIfFirstTimePlayForSAVEOrLoad() {
    LoadPlayer(progress::gameStartRecord());
}

void Controllers::LoadPlayer(const PlayerDATA& record) {
    money = record.money;
    gunToUse = record.GunToUse;
    gunsIHave = record.gunsIHave;
    higherKills = record.higherKills;
    shotSensitivity = record.shotSensitivity;
    touchfieldSensitivity = record.touchfieldSensitivity;
}

void Controllers::paintGunSkins() {
    // A position without a gun, a character that is not a digit or a skin number without a
    // material leaves that gun as it is (the skins shop writes only valid strings, but the store
    // may hold anything).
    const std::vector<std::optional<int>> skins = progress::appliedSkins();
    for (size_t i = 0; i < skins.size() && i < gunsArray.size(); ++i) {
        if (!skins[i] || static_cast<size_t>(*skins[i]) >= materialsSkins.size() || !gunsArray[i])
            continue;
        nf::setMaterialInHierarchy(*gunsArray[i], materialsSkins[static_cast<size_t>(*skins[i])]);
    }
}

// The limit is on the squared speed, so turning starts at 0.00001 rad/s. False without a body, so
// a caller that gets true may use playerRigidBody unchecked.
bool Controllers::bodyTurns() const {
    return playerRigidBody &&
           glm::length2(playerRigidBody->angularVelocity()) >= kTurningSquaredSpeed;
}

void Controllers::update() {
    if (!needToDie)
        ledger.seconds += nf::Time::deltaTime();
    nf::Transform& body = transform();
    body.rotate(nf::kForward, -body.localEulerAngles().z, nf::Space::Self);
    const bool looking = touchfield && touchfield->Pressed;
    if (!(looking || bodyTurns()) || !cameraRotation)
        return;
    const nf::Vec3 rig = cameraRotation->transform().localEulerAngles();
    body.setEulerAngles({rig.x, rig.y, body.localEulerAngles().z});
}

void Controllers::movePlayer() {
    const nf::Vec2 stick = joystick ? joystick->AxisNormalized() : nf::Vec2(0);
    nf::Transform& body = transform();
    const float dt = nf::Time::deltaTime();
    const float pace = crouch ? crouch->pace() : 1; // slower while crouching
    // Forward carries the pitch copied from the rig, so walking while looking up or down also
    // lifts or lowers the body; gravity brings it back.
    if (stick.y != 0) {
        body.translate(body.forward() * dt * kForwardSpeed * pace * stick.y, nf::Space::World);
        active = true;
    }
    if (stick.x != 0) {
        body.translate(body.right() * dt * kSidewaysSpeed * pace * stick.x, nf::Space::World);
        active = true;
    }
    if (miniMap)
        miniMap->updateMapPlayer();
}

// Keeps an idle player from sliding. After a move the new position is remembered and the flag
// cleared; otherwise x and z are put back while y stays free for falls and jumps. With (3, 0, 7)
// saved, a body knocked to (3.2, 1, 7.1) returns to (3, 1, 7).
void Controllers::joyStickSaveTransform() {
    nf::Transform& body = transform();
    if (active) {
        saveTransform = body.position();
        active = false;
        return;
    }
    body.setPosition({saveTransform.x, body.position().y, saveTransform.z});
}

void Controllers::jumpPlayer() {
    // While game time is stopped (a pause, death) no physics step takes the force: presses
    // would pile up and all push together at the first step after the game resumes.
    if (nf::Time::timeScale() == 0 || !bodyTurns())
        return;
    playerRigidBody->addForce(transform().up() * kJumpForce, nf::ForceMode::Force);
    if (jumpAudio)
        jumpAudio->play();
}

void Controllers::TakeDamage(float amount) {
    hurtBy(GameLedger::kOther, amount);
}

void Controllers::hurtBy(std::string_view source, float amount) {
    nf::logDebug("damage down");
    if (!needToDie)
        ledger.hurt(source, amount);
    if (shieldBar <= 0) {
        healthBar -= amount;
        showBar(healthBar00.get(), healthBar, SAVEMAXhealth);
    } else {
        shieldBar -= amount;
        showBar(shieldBar01.get(), shieldBar, SAVEMAXhealth);
        if (shieldBar < 0) {
            // The excess passes to health; the shield keeps its negative value, so the next
            // damage goes straight to health.
            healthBar += shieldBar;
            showBar(healthBar00.get(), healthBar, SAVEMAXhealth);
        }
    }
    if (healthBar <= 0 && !needToDie) {
        needToDie = true;
        ledger.lastBlow = source;
        stopGame();
    }
}

// Ends the run by switching off the touch controls, showing the death menu and the ads, muting the
// sound and stopping game time. It does not reset the bars or needToDie.
void Controllers::stopGame() {
    if (nf::GameObject* skeletonTime = nf::find(kSkeletonTimeName))
        skeletonTime->setActive(false);
    if (touchFieldGameObject)
        touchFieldGameObject->setActive(false);
    if (dieManu)
        dieManu->setActive(true);
    nf::AudioSettings::setMasterVolume(0);
    if (auto* ads = nf::findFirst<adsMonetization>()) {
        ads->showBannerAgain();
        ads->displayAd(false);
    }
    nf::Time::setTimeScale(0);
}

bool Controllers::initHealth() {
    return refill(healthBar, healthBar00.get());
}

bool Controllers::initShield() {
    return refill(shieldBar, shieldBar01.get());
}

// Returns whether the bar was refilled; a bar at kFullBar or above is left alone. The value is
// replaced, not added to, so a shield left at -20 by TakeDamage() also comes back at
// SAVEMAXhealth.
bool Controllers::refill(float& bar, nf::HealthBar* widget) {
    if (bar >= kFullBar)
        return false;
    bar = SAVEMAXhealth;
    showBar(widget, SAVEMAXhealth, SAVEMAXhealth);
    return true;
}

void Controllers::addCoins() {
    const int n = progress::drawPay(progress::kCoinPickUpPay);
    moneyEarnedThisTime = nf::addSaturated(moneyEarnedThisTime, n);
    ledger.paid(GameLedger::kPickUps, n);
    totalMoney = nf::addSaturated(totalMoney, n);
    if (auto* counters = nf::findFirst<CounterCanvas>())
        counters->upCoinsCounter(n);
    progress::setCoinBalance(totalMoney);
}

void Controllers::saveMoneyWhenKillAndUpdateCounter() {
    payKillOf("soldiers", progress::kSoldierPay);
}

void Controllers::saveMoneyWhenKillAndUpdateCounterSpider() {
    payKillOf("spiders", progress::kSpiderPay);
}

void Controllers::saveMoneyWhenKillAndUpdateCounterWolf() {
    payKillOf("wolves", progress::kWolfPay);
}

void Controllers::payKillOf(std::string_view kind, progress::PayRange base) {
    const int draw = progress::drawPay(base);
    const int streak = strike ? strike->addStrike() : 1;
    ledger.killed(kind, draw * streak);
    killSomebody(draw * streak);
}

void Controllers::killSomebody(int rand) {
    totalMoney = nf::addSaturated(totalMoney, rand);
    int kills = 0;
    if (counterCanvas) {
        counterCanvas->upCoinsCounter(rand);
        counterCanvas->upSkullCounter();
        kills = counterCanvas->returnNumOfKills();
    }
    higherKills = kills;
    nf::logDebug("kills " + std::to_string(kills));
    progress::recordKill(kills);
    progress::setCoinBalance(totalMoney);
    moneyEarnedThisTime = nf::addSaturated(moneyEarnedThisTime, rand);
    if (isUpLevel() && levelUp)
        levelUp->Up();
}

bool Controllers::isUpLevel() {
    const progress::LevelChange level = progress::raiseLevel();
    // The stored level reads 0 until a level was first stored (a fresh install): every player
    // starts at level 1, so reaching it is no level-up.
    return level.after > std::max(level.before, progress::kFirstLevel);
}

// The strings are the names by which these members are looked up, so renaming a member must leave
// its string as it is.
NF_COMPONENT(Controllers) {
    t.field("cameraRotation", &Controllers::cameraRotation);
    t.field("healthBar", &Controllers::healthBar);
    t.field("shieldBar", &Controllers::shieldBar);
    t.field("SAVEMAXhealth", &Controllers::SAVEMAXhealth);
    t.field("dieManu", &Controllers::dieManu);
    t.field("playerRigidBody", &Controllers::playerRigidBody);
    t.field("gunsArray", &Controllers::gunsArray);
    t.field("healthBar00", &Controllers::healthBar00);
    t.field("shieldBar01", &Controllers::shieldBar01);
    t.field("backGroundAudio", &Controllers::backGroundAudio);
    t.field("jumpAudio", &Controllers::jumpAudio);
    t.field("materialsSkins", &Controllers::materialsSkins);
    t.method("jumpPlayer", &Controllers::jumpPlayer);
    // Reachable by name from scene bindings and the runner's --call, as enemies will call them.
    t.method("TakeDamage", &Controllers::TakeDamage);
    t.method("addCoins", &Controllers::addCoins);
    t.method("saveMoneyWhenKillAndUpdateCounter", &Controllers::saveMoneyWhenKillAndUpdateCounter);
    t.method("saveMoneyWhenKillAndUpdateCounterSpider",
             &Controllers::saveMoneyWhenKillAndUpdateCounterSpider);
    t.method("saveMoneyWhenKillAndUpdateCounterWolf",
             &Controllers::saveMoneyWhenKillAndUpdateCounterWolf);
}
