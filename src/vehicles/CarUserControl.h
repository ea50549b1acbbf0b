#pragma once
// One drivable car, on the car's root object (whose name begins with "Car"): getting in and out
// through enterCarButton(), and hurting the enemies the car runs into.
//
// Getting in hides the on-foot controls, shows the car controls and this car's camera, puts the
// minimap over the car, parks the player's body without gravity at kHiddenHeight below its
// on-foot place, starts the motor sound and activates the update object that drives the car.
// Getting out undoes it and stands the body kExitHeight above the car.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace nf {
class AudioSource;
class CarAudio;
class Camera;
class Rigidbody;
} // namespace nf
class Controllers;

class CarUserControl : public nf::Component {
public:
    // [Units: m] default entry range: the player's body must be strictly closer than this.
    static constexpr float kEntryRange = 5;
    // [Units: m] the body gets out this high above the car's position.
    static constexpr float kExitHeight = 3;
    // [Units: m] world height the body waits at, out of sight under the map, while driving.
    static constexpr float kHiddenHeight = -200;

    // Fields in declared order; the references marked (editor) are set on each car in the scene.
    nf::Ref<nf::GameObject> thePlayer;                      // (editor) the player's body object
    std::vector<nf::Ref<nf::GameObject>> mainObjectsCanvas; // (editor) on-foot controls and HUD
    nf::Ref<nf::GameObject> carCanvas;                      // (editor) the driving controls
    nf::Ref<nf::Camera> mainCamera;                         // (editor) first-person camera
    nf::Ref<nf::GameObject> carCamera;                      // (editor) this car's camera
    nf::Ref<nf::Rigidbody> playerRigidBody;                 // (editor) the player's body
    nf::Ref<Controllers> playerController;                  // found by type when the car wakes
    nf::Ref<nf::AudioSource> carCrashEnemy;                 // (editor) played on hitting an enemy
    float distance = kEntryRange;                           // [Units: m] entry range
    bool inCar = false;                                     // this car is being driven
    nf::Ref<nf::GameObject> carupdateScript;                // (editor) object of carUpdateScript
    nf::Ref<nf::CarAudio> carAudio;                         // (editor) this car's motor sound

    // Parks the car: car controls, camera and update object off, crash sound stopped.
    void awake() override;

    // Gets in when the player's body is within `distance`; gets out when this car is driven.
    void enterCarButton();

    // Notes how the car moves before the physics step, for a hit in it.
    void fixedUpdate() override;

    // Logs the other object's name; an enemy hit while a car is driven is pushed with the
    // driven car's speed and the crash sound plays. A hit that knocks the enemy down leaves the
    // car moving as before it: the enemy's body stood unmoved by anything until that push, and
    // met the car as a wall would.
    void onCollisionEnter(const nf::Collision& collision) override;

private:
    // [Units: m] distance from this car to the player's body (none: infinitely far).
    float distanceToPlayer() const;
    void getIn();
    void getOut();
    void showOnFootControls(bool shown) const;

    nf::Vec3 velocityBeforeStep_{0}; // [Units: m/s] of the car's body
    nf::Vec3 spinBeforeStep_{0};     // [Units: rad/s]
};
