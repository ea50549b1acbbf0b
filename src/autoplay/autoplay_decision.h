#pragma once
// What the autoplay bot does, worked out from what it sees: a pure function from a small
// situation to one action, so the whole of its judgement can be pinned by a table of situations.
// The bot (AutoplayBot) fills the situation from the screen and the game's state each frame and
// carries the action out through the on-screen controls.
#include "platform/core/math.h"

namespace autoplay {

// Where the bot is, by the scene loaded.
enum class Place { Elsewhere, Lobby, GameWorld, Shop };

// The on-screen controls the bot clicks (one click at a time).
enum class Control {
    None,
    AdvertClose,    // the close control of a full-screen advert
    TripleCoinsYes, // the death menu's offer: watch an advert for three times the game's coins
    DeathRestart,
    DeathLobby,
    Pause, // the pause button on the look area
    PauseLobby,
    EnterCar,
    ExitCar,
    Reload,
    Jump,
    PickUp,
    GunButton, // the in-game gun button `Action::index`
    LobbyPlay,
    LobbyShop,
    UpgradeTab,
    UpgradeButton,
    WheelTab,
    SpinButton,
    FreeCoins, // opens the free-coins panel
    FreeCoinsWatch,
    FreeCoinsClose,
    ShopNoticeClose, // the notice that a game must come before the shop
    ShopGun,         // the shop's gun entry `Action::index`
    ShopBuy,         // the shop's buy/use button
    ShopMenu,        // back to the lobby
};

// Which way and how far something is, seen from the player's view (or the car's bonnet).
struct Bearing {
    bool known = false;
    nf::Vec2 turn{0};   // [Units: degrees] (right, down) to face it
    float distance = 0; // [Units: m]
};

struct Situation {
    Place place = Place::Elsewhere;
    float secondsHere = 0;       // [Units: s of real time] since this scene loaded
    float secondsNoProgress = 0; // [Units: s of real time] without a kill, a click or a move
    bool advertShown = false;    // a full-screen advert is over everything
    bool advertDone = false;     // its close control works and nothing is gained by waiting

    // The game world.
    bool dead = false;               // the death menu is shown
    bool tripleCoinsOffered = false; // the death menu's offer is shown
    bool paused = false;             // the pause menu is shown
    int deaths = 0;                  // so far in the run, this one included
    bool inCar = false;
    bool nearCar = false;    // close enough to get into a car
    bool carStalled = false; // driven but hardly moving for a while
    // 1: the left button turns the car left; -1: the other way round, as the bot has seen the
    // car answer its buttons.
    int steerSign = 1;
    bool edgeAhead = false;    // no ground a little ahead: the edge of the map
    bool fellOff = false;      // the body (or car) is falling below the map
    float secondsSinceCar = 0; // [Units: s] since the last ride ended (or the game began)
    float secondsInCar = 0;    // [Units: s] of this ride
    // Where things are from the player's view: the enemy to fight (the nearest in sight, else
    // the one the bot hunts across the map), the nearest pick-up and the nearest car.
    Bearing enemy;
    Bearing pickUp;
    Bearing car;
    bool enemyInView = false; // `enemy` is in the line of sight within the gun's range
    float health = 200;       // [Limit: 0 to 200] health and shield together
    int magazine = 0;         // bullets left in the gun in hand
    int magazineSize = 0;     // 0: no gun in hand
    bool reloading = false;   // the gun in hand is being reloaded
    int strafeSide = 1;       // -1 left, 1 right: the side to side-step while fighting
    bool detour = false;      // blocked: walk sideways along `strafeSide` for a while
    int gunToTry = -1;        // an in-game gun button to press now, or -1
    float secondsInGame = 0;  // [Units: s of real time] since this game began

    // The lobby and the shop.
    bool haveSaveRecord = false;  // a game has been played: the shop opens
    bool shopNoticeShown = false; // "play a game first" is shown
    bool upgradePanelShown = false;
    bool canAffordUpgrade = false; // the upgrade of the gun on the stand is within the coins
    bool wheelPanelShown = false;
    bool wheelSpinning = false;
    bool freeCoinsPanelShown = false;
    // What this visit between two games did already.
    bool upgraded = false;
    bool spun = false;
    bool watchedFreeCoins = false;
    bool visitedShop = false;
    int shopGunToBuy = -1;   // an affordable gun not owned, or -1
    int shopSelected = 0;    // the gun selected in the shop
    bool shopBought = false; // a gun was bought in this shop visit
};

struct Action {
    Control click = Control::None;
    int index = 0;     // which gun entry or button, for ShopGun and GunButton
    nf::Vec2 move{0};  // the movement stick, (right, forward) [Limit: length <= 1]
    nf::Vec2 turn{0};  // [Units: degrees] (right, down) to turn the view this frame
    bool fire = false; // hold the fire button
    bool gas = false;  // the driving buttons
    bool brake = false;
    bool steerLeft = false;
    bool steerRight = false;
};

// Limits the bot keeps to (exposed for the table test).
inline constexpr float kLowHealth = 70;          // [Units: health + shield] seek a pick-up below
inline constexpr float kMaxTurnPerFrame = 8;     // [Units: degrees]
inline constexpr float kFireWithin = 4;          // [Units: degrees] of aim error, fire held
inline constexpr float kCloseCombat = 12;        // [Units: m] stop walking in, side-step
inline constexpr float kCarEvery = 90;           // [Units: s] on foot between two rides
inline constexpr float kLongestRide = 60;        // [Units: s]
inline constexpr float kLongestGame = 360;       // [Units: s] then back to the lobby
inline constexpr float kStuckSeconds = 45;       // [Units: s] without progress: take the way out
inline constexpr float kLongestLobbyVisit = 120; // [Units: s]

Action decide(const Situation& s);

} // namespace autoplay
