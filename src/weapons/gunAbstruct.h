#pragma once
// The base of the seven gun models. It holds a gun's magazine, fire interval, damage and range
// and carries out what every shot does: the recoil kicks, the muzzle flash and shot sound, the
// per-shot bolt movement, one bullet off the magazine and the counter text, the hit ray from the
// player's camera (damage to an enemy, or an impact mark) and the crosshair bloom.
//
// A gun fires two ways that share the magazine: button fire (`Shot`, called by the model on
// every frame tick while the fire button is held) and crosshair fire (`ShotCrosshear`, called by
// the crosshair while it rests on an enemy). From the first crosshair shot until 0.5 s after the
// crosshair leaves the enemy the crosshair timer is not 0, and button fire waits.
#include "player/controls/Reloadable.h"
#include "projectiles/CrosshairTarget.h"

namespace nf {
class AudioSource;
class Camera;
class ParticleSystem;
class Text;
} // namespace nf
class recoilGun;
class shotButton;
class dynamicCrosshair;

class gunAbstruct : public CrosshairTarget, public Reloadable {
public:
    // [Units: s] after the crosshair leaves an enemy, button fire is given back this much later.
    static constexpr float kCrosshairReleaseDelay = 0.5f;
    // [Units: s] lifetime of an impact mark on anything that is not an enemy.
    static constexpr float kImpactLifetime = 2;

    nf::Ref<nf::Camera> playerCam;                // the player's camera: origin of the hit ray
    nf::Ref<nf::GameObject> impactEffects;        // (editor) spawned where a shot hits a non-enemy
    nf::Ref<recoilGun> recoil;                    // on the gun's own object
    nf::Ref<recoilGun> playerRecoil;              // on the player's object (the view kick)
    int damage = 0;                               // per hit, health points
    int range = 0;                                // [Units: m] hit ray and crosshair fire reach
    int bulletsCount = 0;                         // left in the magazine, 0 to SAVEnumOfBulls
    int SAVEnumOfBulls = 0;                       // magazine size
    float SAVEdifferenceBetweenBulls = 0;         // [Units: s] fire interval
    float differenceBetweenBulls = 0;             // [Units: s] countdown of button fire
    int gunNumber = 0;                            // upgrade-level key number: gun index + 1
    float differenceBetweenBullsForCrosshear = 0; // [Units: s] the crosshair timer
    nf::Ref<nf::ParticleSystem> muzzleFlash;      // (editor, optional) played at every shot
    nf::Ref<nf::AudioSource> shotAudio;           // (editor) copied for every shot
    nf::Ref<nf::Text> gunBulletCounter;           // the HUD's ammunition counter text
    nf::Ref<::shotButton> shotButton;             // the fire button
    nf::Ref<nf::GameObject> bloodEffect;          // template of the blood on a hit enemy
    nf::Ref<dynamicCrosshair> crosshair;
    bool itsRPJ = false;        // the rocket launcher: Shot and ShotCrosshear do nothing
    bool needToLoadGun = false; // the magazine is empty: no fire until the reload ends

    // Finds the player's camera and recoil, the blood template, the counter, the fire button and
    // the crosshair (the first active of each in the scene); stops the muzzle flash.
    void awake() override;

    // Starts this gun's reload.
    void Load() override = 0;
    // Moves the gun's bolt or slide for one shot (may do nothing).
    virtual void MoveBolt() = 0;

    // Button fire: one shot per fire interval while crosshair fire does not own the gun.
    void Shot();
    // Crosshair fire at an enemy `distance` metres away: one shot per fire interval within range.
    void ShotCrosshear(float distance) override;
    // The crosshair left the enemy: the crosshair timer goes back to 0 in 0.5 s.
    void initCrossHairDiffrents() override;
    // Clears the crosshair timer, so that button fire works again (called by name).
    void initCross();
    // The reload animation ended: a full magazine.
    void canStartShot();
    // Writes the counter text, e.g. "12 / 30".
    void restartGunCounter();
    int getBulletCount() const override { return bulletsCount; }
    int getSaveBulletCount() const override { return SAVEnumOfBulls; }
    // A copy of the shot sound, removed when its clip ends (shots overlap).
    void PlaySound();
    // The hit ray from the camera, `range` long: damage and blood on an enemy, else an impact.
    void hitEnemy();

    // This game's shots of this gun, and those of them that hit an enemy (the game line).
    int shotsFired = 0;
    int enemyHits = 0;

protected:
    // The numbers of a firearm at start-up: both counts full, both intervals the fire interval.
    void setNumbers(int damagePerHit, int rangeMetres, float fireInterval, int magazine);
    // This model's gun in the gun table: the row whose model is this component's type.
    int gunIndex() const;

private:
    void shotSequence();
    // One shot of either fire way, then `countdown` starts the fire interval again.
    void fireAndRestart(float& countdown);
};
