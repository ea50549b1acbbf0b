/*
 * Turns driving inputs into per-wheel forces for a VehicleAction and shows the resulting wheel
 * poses. Move() clamps its inputs, hands them to the vehicle for the next physics step and then
 * caps the body's speed; update() later copies the simulated poses to the wheel objects. Both
 * Move() and fixedUpdate() get the vehicle through vehicle(), which makes it on demand and
 * replaces it when the body or world has changed. wheels_ and the vehicle's wheels share one
 * index, so they must be filled together.
 */
#include "platform/vehicle/car_controller.h"

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nf {

NF_COMPONENT(CarController) {
    t.field("wheelFrontLeft", &CarController::wheelFrontLeft);
    t.field("wheelFrontRight", &CarController::wheelFrontRight);
    t.field("wheelRearLeft", &CarController::wheelRearLeft);
    t.field("wheelRearRight", &CarController::wheelRearRight);
    t.field("maximumSteerAngle", &CarController::maximumSteerAngle);
    t.field("driveForce", &CarController::driveForce);
    t.field("reverseForce", &CarController::reverseForce);
    t.field("brakeForce", &CarController::brakeForce);
    t.field("handbrakeForce", &CarController::handbrakeForce);
    t.field("parkingBrakeForce", &CarController::parkingBrakeForce);
    t.field("topSpeed", &CarController::topSpeed);
    t.field("reverseBelowSpeed", &CarController::reverseBelowSpeed);
    t.field("wheelRadius", &CarController::wheelRadius);
    t.field("suspensionRestLength", &CarController::suspensionRestLength);
    t.field("suspensionStiffness", &CarController::suspensionStiffness);
    t.field("suspensionCompression", &CarController::suspensionCompression);
    t.field("suspensionRelaxation", &CarController::suspensionRelaxation);
    t.field("frictionSlip", &CarController::frictionSlip);
    t.field("rollInfluence", &CarController::rollInfluence);
}

namespace {

constexpr float kKmhPerMs = 3.6f;

} // namespace

CarController::~CarController() = default;

// The front wheels must stay first: vehicle() marks indices 0 and 1 as front, and those are the
// ones that steer.
std::vector<Ref<GameObject>> CarController::wheelObjects() const {
    return {wheelFrontLeft, wheelFrontRight, wheelRearLeft, wheelRearRight};
}

VehicleAction* CarController::vehicle() {
    Rigidbody* rb = getComponent<Rigidbody>();
    PhysicsWorld* world = rb ? rb->world() : nullptr;
    if (!world) {
        if (!warnedNoBody_)
            logWarning("CarController on \"" + gameObject().name + "\" has no active Rigidbody");
        warnedNoBody_ = true;
        vehicle_.reset();
        return nullptr;
    }
    // VehicleAction keeps a plain pointer to the Bullet body it was built on, so it may be reused
    // only while the Rigidbody still has that same body in the same world.
    if (vehicle_ && vehicle_->world() == world && vehicle_->chassis() == world->bulletBody(*rb))
        return vehicle_.get();
    vehicle_.reset();
    const Transform& car = transform();
    const Quat toCar = glm::inverse(car.rotation());
    std::vector<WheelSetup> setups;
    wheels_.clear();
    const auto objects = wheelObjects();
    for (size_t i = 0; i < objects.size(); ++i)
        if (GameObject* wheel = objects[i].get()) {
            const Transform& w = wheel->transform();
            setups.push_back(
                {toCar * (w.position() - car.position()), toCar * w.rotation(), i < 2});
            // Pushed together with its setup, so a missing wheel shifts both lists alike: without
            // the front left one, index 0 is the front right in each.
            wheels_.push_back(wheel);
        }
    const VehicleTuning tuning{wheelRadius,           suspensionRestLength, suspensionStiffness,
                               suspensionCompression, suspensionRelaxation, frictionSlip,
                               rollInfluence};
    // Tuning is handed over only here, so a field changed later takes effect when the vehicle is
    // next made. The parking brake is given per wheel: 8000 N becomes 2000 N each.
    vehicle_ = std::make_unique<VehicleAction>(*world, *rb, setups, tuning, parkingBrakeForce / 4);
    return vehicle_.get();
}

void CarController::Move(float steer, float accel, float footbrake, float handbrake) {
    steer = std::clamp(steer, -1.0f, 1.0f);
    accel = std::clamp(accel, 0.0f, 1.0f);
    const float reverse = -std::clamp(footbrake, -1.0f, 0.0f);
    handbrake = std::clamp(handbrake, 0.0f, 1.0f);
    steerAngle_ = steer * maximumSteerAngle;

    if (VehicleAction* v = vehicle()) {
        Rigidbody& rb = *getComponent<Rigidbody>();
        const float forwardKmh = glm::dot(rb.velocity(), transform().forward()) * kKmhPerMs;
        float drive = accel * driveForce;
        float brake = 0;
        if (reverse > 0) {
            // forwardKmh is signed, so a car already rolling backwards takes the reverse branch
            // too. With the defaults and four wheels, full footbrake at 36 km/h brakes with 12000
            // / 4 = 3000 N per wheel; at 2 km/h it drives each with -750 N.
            if (forwardKmh > reverseBelowSpeed)
                brake = reverse * brakeForce;
            else
                drive -= reverse * reverseForce;
        }
        const int wheels = std::max(1, v->wheelCount());
        int rearWheels = 0;
        for (int i = 0; i < v->wheelCount(); ++i)
            rearWheels += v->isFront(i) ? 0 : 1;
        std::vector<WheelInputs> inputs;
        for (int i = 0; i < v->wheelCount(); ++i) {
            WheelInputs in;
            // Bullet turns a wheel to the car's right for a positive value.
            in.steering = v->isFront(i) ? -steerAngle_ * std::numbers::pi_v<float> / 180 : 0;
            in.driveForce = drive / static_cast<float>(wheels);
            in.brakeForce = brake / static_cast<float>(wheels);
            // Only a rear wheel reaches this division, so rearWheels is at least 1 here.
            if (!v->isFront(i))
                in.brakeForce += handbrake * handbrakeForce / static_cast<float>(rearWheels);
            inputs.push_back(in);
        }
        v->setInputs(std::move(inputs));
        // beforeStep() uses up the inputs even when the body sleeps and then skips the vehicle, so
        // a parked car would not react to Move() without this.
        rb.wakeUp();
    }
    capSpeed();
}

// Works on the whole velocity, falling included, and keeps its direction: at 250 km/h with a top
// speed of 200 the velocity is scaled by 0.8, while carSpeed stays 250.
void CarController::capSpeed() {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb)
        return;
    const Vec3 velocity = rb->velocity();
    carSpeed = glm::length(velocity) * kKmhPerMs;
    if (carSpeed > topSpeed)
        rb->setVelocity(velocity * (topSpeed / carSpeed));
}

// Makes the vehicle even if Move() is never called, so that an undriven car still has its
// suspension and parking brake.
void CarController::fixedUpdate() {
    vehicle();
}

void CarController::update() {
    if (!vehicle_)
        return;
    const Transform& car = transform();
    // The poses are relative to the car, so they are carried into the world with its current
    // transform. A wheel object that is gone is skipped without shifting the indices of the
    // others.
    for (size_t i = 0; i < wheels_.size(); ++i)
        if (GameObject* wheel = wheels_[i].get()) {
            const int index = static_cast<int>(i);
            wheel->transform().setPositionAndRotation(
                car.position() + car.rotation() * vehicle_->wheelPosition(index),
                car.rotation() * vehicle_->wheelRotation(index));
        }
}

// Without a vehicle update() leaves the wheel objects where they are, until vehicle() makes a new
// one.
void CarController::onDisable() {
    vehicle_.reset();
}

} // namespace nf
