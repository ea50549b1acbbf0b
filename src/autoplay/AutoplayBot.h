#pragma once
// The autoplay bot: plays the whole game, lobby, shop and game world, through the on-screen
// controls a finger uses, so that a run shows the game holding together (and a person can watch
// it in a window). It lives on an object of the persistent scene and works at the engine's input
// hand-off, the point where touches reach the UI: each frame it reads the screen and the game's
// state into a Situation, asks decide() what to do, and does it with virtual fingers: the
// movement stick, the look area, the fire and driving buttons, and one click at a time on the
// buttons of the HUD, the menus, the shop and the adverts. It never calls the game's operations
// nor writes its state.
//
// Its own random source (seeded from the run's seed) picks side-steps and gun changes, so it
// draws nothing from the game's, and a headless run with a seed is the same run every time.
#include "autoplay/autoplay_decision.h"
#include "autoplay/autoplay_tally.h"
#include "autoplay/autoplay_world_view.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "platform/ui/virtual_finger.h"

#include <cstdint>

namespace nf {
class Engine;
class Scene;
} // namespace nf

namespace autoplay {

class AutoplayBot : public nf::Component {
public:
    static constexpr const char* kObjectName = "Autoplay";

    void seed(std::uint64_t seed) { random_.seed(seed); }
    const Tally& tally() const { return tally_; }

    // Listens for scene loads (the engine keeps listeners for good: this one holds a weak
    // reference).
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    // The bot's turn at the input hand-off, `realSeconds` after the last.
    void play(float realSeconds);
    // Bookkeeping of a newly loaded scene.
    void arrive(nf::Scene& scene);
    Situation look(float realSeconds);
    void lookAtLobby(nf::Scene& scene, Situation& s);
    void lookAtShop(nf::Scene& scene, Situation& s);
    void lookAtWorld(nf::Scene& scene, float realSeconds, Situation& s);
    // The parts of a look at the game world, in the order they run.
    void countKills(const PerEnemyKind<int>& fallen);
    void lookAtGameMenus(Situation& s);
    void watchProgress(nf::Vec3 body);
    void watchRide(nf::Vec3 body, float realSeconds, Situation& s);
    void watchSteering(Situation& s);
    void watchBlockedWalk(nf::Vec3 body, float realSeconds, Situation& s);
    void chooseGun(float realSeconds, Situation& s);
    void act(const Action& action, float realSeconds);
    void click(Control control, int index);
    void releaseAll(nf::Scene& scene);
    void progress() { secondsNoProgress_ = 0; }

    nf::Engine* engine_ = nullptr;
    bool sceneLoaded_ = true; // a scene has loaded since the last turn
    Place place_ = Place::Elsewhere;
    nf::Random random_;
    Tally tally_;
    WorldView world_;

    // Timers [Units: s of real time].
    float secondsHere_ = 0;
    float secondsNoProgress_ = 0;
    float secondsSinceCar_ = 0;
    float secondsInCar_ = 0;
    float secondsToNextClick_ = 0;
    float secondsOfDetour_ = 0;
    float secondsToSideChange_ = 0;
    float secondsToGunChange_ = 0;
    float secondsSinceMoveCheck_ = 0;
    float secondsSinceCarCheck_ = 0;

    // What the bot remembers of its visit between two games, and of this game.
    bool haveSaveRecord_ = false;
    bool upgraded_ = false;
    bool spun_ = false;
    bool watchedFreeCoins_ = false;
    bool visitedShop_ = false;
    bool shopBought_ = false;
    bool wasDead_ = false;
    bool wasInCar_ = false;
    bool advertWasShown_ = false;
    bool carStalled_ = false;
    int strafeSide_ = 1;
    // How the car answered the steering: + for turns towards the side steered to, - for the
    // other; and the last frame's steering (-1 left, 1 right) and heading [Units: degrees].
    int steerScore_ = 0;
    int lastSteer_ = 0;
    float lastCarYaw_ = 0;
    int coins_ = 0;
    // What the next rise of the coin balance outside a game comes from (the first start's until
    // an offer is taken), and what the next fall bought.
    CoinsIn coinsFrom_ = CoinsIn::FirstStart;
    CoinsOut coinsFor_ = CoinsOut::Skin;
    int shopGunsOwned_ = -1;
    int gunWanted_ = -1;         // an in-game gun button to press when the bot is free to
    nf::Vec3 progressAnchor_{0}; // [Units: m] where the body was when progress was last seen
    nf::Vec3 moveCheckAt_{0};    // [Units: m] where the body was at the last blocked-check
    nf::Vec3 carCheckAt_{0};     // [Units: m] where the driven car was at the last check

    nf::VirtualFinger stick_;
    nf::VirtualFinger look_;
    nf::Vec2 lookOffset_{0}; // [Units: screen px] the look finger's drag from its press
    nf::VirtualFinger fire_;
    nf::VirtualFinger gas_;
    nf::VirtualFinger brake_;
    nf::VirtualFinger steerLeft_;
    nf::VirtualFinger steerRight_;
    nf::VirtualFinger tap_; // the one finger that clicks
};

} // namespace autoplay
