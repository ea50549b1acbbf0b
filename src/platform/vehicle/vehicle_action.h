#pragma once
// Bullet's raycast vehicle on a car's rigid body, run at the start of each physics step. Each wheel
// is a suspension ray from its hanging point; the ray meets every solid collider except the car's
// own (triggers are passed through). Inputs set for a step hold for that step only: a step with
// no inputs has no drive and holds the car with its parking brake.
#include "platform/core/math.h"
#include "platform/physics/physics_step_hook.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

#include <memory>
#include <vector>

class btRigidBody;

namespace nf {

class PhysicsWorld;

struct WheelSetup {
    Vec3 hangingPoint{0};          // [Units: m] wheel centre at full extension, car's axes
    Quat restRotation{1, 0, 0, 0}; // the wheel object's rotation relative to the car
    bool front = false;
};

// See the fields of the same names on CarController.
struct VehicleTuning {
    float wheelRadius;
    float suspensionRestLength;
    float suspensionStiffness;
    float suspensionCompression;
    float suspensionRelaxation;
    float frictionSlip;
    float rollInfluence;
};

// What to do in the next step, per wheel.
struct WheelInputs {
    float steering = 0;   // [Units: rad] positive turns the wheel towards the car's right
    float driveForce = 0; // [Units: N] along the wheel's forward
    float brakeForce = 0; // [Units: N] most rolling friction the wheel's brake holds
};

class VehicleAction : public PhysicsStepHook {
public:
    VehicleAction(PhysicsWorld& world, Rigidbody& car, const std::vector<WheelSetup>& wheels,
                  const VehicleTuning& tuning, float parkingBrakeForce);
    ~VehicleAction() override;
    const btRigidBody* chassis() const { return chassis_; }
    int wheelCount() const { return static_cast<int>(wheels_.size()); }
    bool isFront(int wheel) const { return wheels_.at(static_cast<size_t>(wheel)).front; }
    // The wheel's pose relative to the car after the last step (steering, spin, suspension).
    Vec3 wheelPosition(int wheel) const;
    Quat wheelRotation(int wheel) const;

    void setInputs(std::vector<WheelInputs> inputs);

    void beforeStep(float step) override;

private:
    struct WheelState {
        Quat restRotation;
        bool front;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    Ref<Rigidbody> car_;
    btRigidBody* chassis_;
    // Bullet's vehicle and the ray caster it asks for its wheels' rays (vehicle_action.cpp).
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::vector<WheelState> wheels_;
    std::vector<WheelInputs> inputs_;
    float parkingBrakeForce_; // [Units: N] per wheel, in steps without inputs
    bool inputsGiven_ = false;
};

} // namespace nf
