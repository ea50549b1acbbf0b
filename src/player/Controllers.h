#pragma once
// The player's body in the game world and the hub of a game, on the body object "thePlayer"
// (which also carries the first-person camera and the body's rigid body). When it starts it
// prepares the game (sound, frame rate, shadows, time scale, save record, shown gun, bars,
// background sound, minimap, gun skins). Every frame it keeps the body's orientation in line
// with the camera rig; the movement joystick drives movePlayer() and joyStickSaveTransform().
// Damage goes through the shield first, then health; at zero health the game stops. Kills and
// coin pick-ups pay coins, shown on the HUD and kept as the player's progress (progress/), and
// kills raise the stored level.
//
// Other components find it by type (the first Controllers in the scene) and call its public
// operations; the controls and the pick-ups, which it holds as fields, find it as the PlayerBody
// it is.
#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "player/body/PlayerBody.h"
#include "player/game_ledger.h"
#include "progress/kill_pay.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace nf {
class AudioSource;
class HealthBar;
} // namespace nf
class PlayerDATA;
class strike;
class levelUp;
class CounterCanvas;
class Joystick;
class MiniMapCamera;
class TouchField;
class PlayerCrouch;

class Controllers : public PlayerBody {
public:
    // Initial and maximum health and shield, and the bar value at which refills refuse.
    static constexpr float kFullBar = 100;
    static constexpr int kTargetFrameRate = 120; // [Units: frames/s] asked for at start
    static constexpr float kForwardSpeed = 5;    // [Units: m/s] at a full stick forward
    static constexpr float kSidewaysSpeed = 4;   // [Units: m/s] at a full stick sideways
    // [Units: N] along the body's up, as a continuous force over one physics step.
    static constexpr float kJumpForce = 700;

    // Fields in declared order. References marked (editor) are set in the scene; the others are
    // found or loaded at start.
    nf::Ref<::strike> strike;                     // kill streak, found by type
    nf::Ref<nf::GameObject> cameraRotation;       // (editor) camera rig; its local pitch and yaw
    float healthBar = kFullBar;                   // current health; below 0 once dead
    float shieldBar = kFullBar;                   // current shield; may go below 0 (see TakeDamage)
    float SAVEMAXhealth = kFullBar;               // maximum of both bars, and the refill value
    nf::Ref<nf::GameObject> dieManu;              // (editor) the death menu panel
    nf::Ref<nf::GameObject> touchFieldGameObject; // the look area's object, hidden at death
    nf::Ref<nf::Rigidbody> playerRigidBody;       // (editor) the body's rigid body
    std::int32_t moneyEarnedThisTime = 0;         // coins earned in this game
    std::int32_t totalMoney = 0;                  // coin balance, stored at every payment
    std::int32_t money = 0;                       // gun-shop money of the save record
    std::int32_t gunToUse = 0;                    // gun index (0 to 6) of the save record
    // Owned flags per gun index (1 = owned), shared with the save record; null when the record
    // has none.
    std::shared_ptr<std::vector<std::int32_t>> gunsIHave;
    std::int32_t higherKills = 0;                   // of the save record; then this game's kills
    std::vector<nf::Ref<nf::GameObject>> gunsArray; // (editor) the gun objects by gun index
    float shotSensitivity = 1;                      // of the save record; 0 or not finite there: 1
    float touchfieldSensitivity = 1;                // of the save record; 0 or not finite there: 1
    nf::Ref<::levelUp> levelUp;                     // level-up banner, found by type
    bool needToDie = false;                         // set when health first reaches 0
    nf::Ref<nf::HealthBar> healthBar00;             // (editor) shows healthBar of SAVEMAXhealth
    nf::Ref<nf::HealthBar> shieldBar01;             // (editor) shows shieldBar of SAVEMAXhealth
    nf::Ref<CounterCanvas> counterCanvas;           // HUD counters, found by type
    nf::Ref<Joystick> joystick;                     // movement stick, found by type
    nf::Vec3 saveTransform{0};                      // [Units: m] world position the body is held at
    bool active = false;                            // moved since the held position was taken
    nf::Ref<nf::AudioSource> backGroundAudio;       // (editor) the game's looping background sound
    nf::Ref<nf::AudioSource> jumpAudio;             // (editor) jump sound
    nf::Ref<MiniMapCamera> miniMap;                 // minimap camera, found by type
    nf::Ref<TouchField> touchfield;                 // look area, found by type
    // (editor) skin materials by skin number.
    std::vector<std::shared_ptr<nf::Material>> materialsSkins;
    nf::Ref<PlayerCrouch> crouch; // the body's crouch, found by type; it slows the walk
    GameLedger ledger;            // this game's damage, kills and pay by source

    void start() override;
    // Keeps the body's orientation in line with the camera rig; counts the seconds alive.
    void update() override;

    // Jumps, only while the body turns (non-zero angular velocity) and game time runs; there is
    // no ground test.
    void jumpPlayer() override;
    // Moves the body one frame from the movement stick (each frame while it is held), slower
    // while it crouches.
    void movePlayer() override;
    // Holds the body at the position where the stick was released (each frame while it is not
    // held); height still changes, so it falls and jumps.
    void joyStickSaveTransform() override;

    // Takes `amount` of damage: from the shield while it is above 0, the excess to health.
    // Booked as GameLedger::kOther.
    void TakeDamage(float amount);
    // The same, booked under `source` (a GameLedger source key).
    void hurtBy(std::string_view source, float amount);
    // Refill health or shield to SAVEMAXhealth; false (and no change) when already at kFullBar.
    bool initHealth() override;
    bool initShield() override;

    // Coin pick-up: progress::kCoinPickUpPay coins, no streak, no kill.
    void addCoins() override;
    // Kill payments: the base draw times the streak count, then the kill is booked (under the
    // soldiers, spiders and wolves).
    void saveMoneyWhenKillAndUpdateCounter();
    void saveMoneyWhenKillAndUpdateCounterSpider();
    void saveMoneyWhenKillAndUpdateCounterWolf();
    // The same for a kill of `kind` (an enemy kind's plural) paid from `base`.
    void payKillOf(std::string_view kind, progress::PayRange base);

    // Raises the stored level when the kill total allows a higher one; true when it did
    // (reaching the first level, where every player starts, is no level-up).
    bool isUpLevel();

    // higherKills.
    int recordedKills() const override { return higherKills; }

private:
    void ceackIfFirstTimePlayForSAVEOrLoad();
    // Copies the six fields of the save record.
    void LoadPlayer(const PlayerDATA& record);
    void killSomebody(int rand);
    void stopGame();
    bool refill(float& bar, nf::HealthBar* widget);
    void paintGunSkins();
    bool bodyTurns() const;
};
