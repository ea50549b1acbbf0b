#pragma once
// A single-component gun controller for guns 0 to 5: on every physics tick it fires bursts from
// the fire joystick (which also turns the camera) or the fire button, counts each gun's own
// magazine, casts its shot ray from its own object (damaging soldiers only), kicks its object up
// and back, and starts the selected gun's reload animator once when a magazine runs empty. It
// ends that reload itself when the animator it started has finished, or, with no animator for
// that gun on its object, after a magazine loader's stroke.
//
// It reads the same fire button as the gun models, so a scene that holds both fires both; the
// world keeps it on an inactive object (see scripts/scenegen/guns.py).
#include "platform/scene/component.h"

#include <vector>

namespace nf {
class AudioSource;
class ParticleSystem;
} // namespace nf
class gunBulletsCounterNew;
class magazineLoader;
class shotButton;
class ShotingJoyStick;
class TouchFieldController;
class UziMoveBolt;

class GunScriptNew : public nf::Component {
public:
    static constexpr float kImpactLifetime = 2; // [Units: s]
    // [Units: s] a reload with no animator for the gun on this object: a magazine loader's
    // stroke at its defaults, 0.4 m out and home again at 1 m/s.
    static constexpr float kReloadWithoutAnimator = 0.8f;

    float damage = 10;                       // per hit on a soldier
    float range = 100;                       // [Units: m] of the shot ray
    nf::Ref<nf::ParticleSystem> muzzleFlash; // (editor)
    float differenceBetweenBulls = 0.11f;    // [Units: s] countdown to the next burst shot
    float SAVEdifferenceBetweenBulls = 0;    // [Units: s] the fire interval
    bool firstShot = true;                   // the next shot opens a burst and fires at once
    bool needToMoveUpRotation = false;       // a kick is running
    bool needToLoadGun = false;              // the selected magazine is empty
    float howMuchUpRotation = 1;             // [Units: deg] kick step
    float timeToRotation = 0.08f;            // [Units: s] kick countdown
    float SAVEtimeToRatation = 0;            // [Units: s] kick length
    int gunToUse = 0; // selected gun, 0 to 5; an editor value outside them selects none
    nf::Ref<nf::AudioSource> M1911, AK74, Bennelli_M4, M4_8, M249, Uzi; // (editor) shot sounds
    std::vector<nf::Ref<nf::AudioSource>> audioSources; // the six in gun-index order
    int M1911numOfBulls = 15, AK74numOfBulls = 30, Bennelli_M4numOfBulls = 1, M4_8numOfBulls = 45,
        M249numOfBulls = 100, UzinumOfBulls = 35; // magazine sizes of guns 0 to 5
    std::vector<int> numOfBulls;                  // bullets left in each gun
    int SAVEnumOfBulls = 0;                       // magazine size of the selected gun
    bool callToLoadbullsFunction = false;         // the reload animator was started for this reload
    nf::Ref<gunBulletsCounterNew> gunBulletCounter;
    bool itsM1911_M249 = false; // raised by every gun change (bolt condition)
    bool itsUzi = false;        // the selected gun is the Uzi
    nf::Ref<UziMoveBolt> uzi;
    nf::Ref<ShotingJoyStick> shotJoystick;
    nf::Ref<::shotButton> shotButton;
    nf::Ref<nf::GameObject> impactEffects; // (editor, optional)
    nf::Ref<TouchFieldController> camRotation;
    float sensitivity = 0; // joystick camera turn; the save record's when set

    // Saves the fire interval and the kick length, then sets up as a gun change does.
    void start() override;
    void fixedUpdate() override;

    // Selects gun `newGunToUse` (0 to 5; others are ignored) and refills every magazine.
    void changeGunInRunTime(int newGunToUse);
    void JoystickShot();
    void buttonShot();
    void restartShot();
    void loadGunByGun();
    void canStartShot();
    void Shoot();
    void moveUpRotation();
    void downGunCounter();
    void restartGunCounter();

private:
    // What start-up and every gun change do: finds the controls and the counter, refills every
    // magazine, stops the sounds and the flash and shows a full magazine. The saved interval and
    // kick length stay: mid-burst the countdowns hold what is left of them.
    void setUp();
    // The selected gun's slot in the tables, or null when gunToUse names none of them.
    int* selectedMagazine();
    void oneShot(bool moveBolt);
    void playShotSound();
    // The reload animator of gun `index` on this object (the type its gun table row names), or
    // null.
    magazineLoader* loaderOf(int index) const;
    // Fires the first shot of a burst, or counts down to the next one.
    void burst(bool firstBolt);
};
