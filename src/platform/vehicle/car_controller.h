#pragma once
// A four-wheeled car: drives the Rigidbody on its object through Bullet's raycast vehicle.
// Game code calls Move once per physics tick while the car is driven; in a tick without Move the
// car has no drive and stands on its parking brake. The wheel objects (children of the car)
// mark where the wheels hang and are turned, spun and sprung to show them.
//
// Steering: a positive steer turns the car to its left.
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/vehicle/vehicle_action.h"

#include <memory>
#include <string>

namespace nf {

class CarController : public Component {
public:
    ~CarController() override;

    // Wheel objects; a missing one is a car without that wheel. Their positions when the
    // vehicle is made (first physics tick) are the wheel centres with the springs unloaded.
    Ref<GameObject> wheelFrontLeft, wheelFrontRight, wheelRearLeft, wheelRearRight;
    float maximumSteerAngle = 25;   // [Units: degrees] front wheels at full steer
    float driveForce = 6000;        // [Units: N] at full accel, shared by the four wheels
    float reverseForce = 3000;      // [Units: N] at full reverse
    float brakeForce = 12000;       // [Units: N] at full footbrake while still rolling forward
    float handbrakeForce = 20000;   // [Units: N] on the rear wheels at full handbrake
    float parkingBrakeForce = 8000; // [Units: N] on all wheels in ticks without Move
    float topSpeed = 200;           // [Units: km/h] speed is capped here
    // Below this forward speed a footbrake reverses instead of braking. [Units: km/h]
    float reverseBelowSpeed = 3;
    float wheelRadius = 0.35f;         // [Units: m]
    float suspensionRestLength = 0.3f; // [Units: m] spring length with no load
    float suspensionStiffness = 25;    // [Units: 1/s^2] spring force per metre, per kg of car
    float suspensionCompression = 2;   // damping while the spring shortens
    float suspensionRelaxation = 3;    // damping while it lengthens
    float frictionSlip = 2.5f;         // tyre grip: the sideways push a tyre holds
    float rollInfluence = 0.1f;        // [0, 1] how much cornering rolls the body

    // steer in [-1, 1] turns the front wheels by steer x maximumSteerAngle; accel in [0, 1]
    // drives; footbrake in [-1, 0] brakes while rolling forward, else reverses; handbrake in
    // [0, 1] brakes the rear wheels. Values outside are clamped. Then measures the speed and
    // caps it at topSpeed.
    void Move(float steer, float accel, float footbrake, float handbrake);

    // [Units: km/h] the body's speed as last measured by Move, before the cap.
    float carSpeed = 0;
    float CurrentSpeed() const { return carSpeed; }
    // [Units: degrees] the front wheels' steering from the last Move; positive is left.
    float CurrentSteerAngle() const { return steerAngle_; }

    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

private:
    // The vehicle on the current body of this object's Rigidbody, made when missing.
    VehicleAction* vehicle();
    std::vector<Ref<GameObject>> wheelObjects() const;
    void capSpeed();

    std::unique_ptr<VehicleAction> vehicle_;
    std::vector<Ref<GameObject>> wheels_; // the objects behind the vehicle's wheels, in order
    float steerAngle_ = 0;
    bool warnedNoBody_ = false;
};

} // namespace nf
