#include "platform/vehicle/vehicle_action.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

namespace nf {
namespace {

// Car axes: x right, y up, z forward. Bullet's wheel forward is up x axle, so the axle points
// left for forward to be +z.
const btVector3 kDown(0, -1, 0);
const btVector3 kAxle(-1, 0, 0);

// Casts the wheels' rays in the game's world, past the car's own colliders.
struct Raycaster : btVehicleRaycaster {
    PhysicsWorld* world = nullptr;
    const Rigidbody* car = nullptr;
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;
};

} // namespace

struct VehicleAction::Bullet {
    Raycaster raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

void* Raycaster::castRay(const btVector3& from, const btVector3& to,
                         btVehicleRaycasterResult& result) {
    const Vec3 start = toVec3(from);
    const Vec3 along = toVec3(to) - start;
    const float length = glm::length(along);
    RaycastHit hit;
    if (!world->raycast(start, along, length, kAllLayers, QueryTriggers::Ignore, hit, car))
        return nullptr;
    result.m_hitPointInWorld = toBt(hit.point);
    result.m_hitNormalInWorld = toBt(hit.normal);
    result.m_distFraction = hit.distance / length;
    return hit.collider;
}

VehicleAction::VehicleAction(PhysicsWorld& world, Rigidbody& car,
                             const std::vector<WheelSetup>& wheels, const VehicleTuning& tuning,
                             float parkingBrakeForce)
    : car_(&car), chassis_(world.bulletBody(car)), bullet_(std::make_unique<Bullet>()),
      parkingBrakeForce_(parkingBrakeForce) {
    bullet_->raycaster.world = &world;
    bullet_->raycaster.car = &car;
    btRaycastVehicle::btVehicleTuning bt;
    bt.m_suspensionStiffness = tuning.suspensionStiffness;
    bt.m_suspensionCompression = tuning.suspensionCompression;
    bt.m_suspensionDamping = tuning.suspensionRelaxation;
    bt.m_frictionSlip = tuning.frictionSlip;
    bt.m_maxSuspensionTravelCm = tuning.suspensionRestLength * 100;
    bt.m_maxSuspensionForce = 1e7f; // no limit a car could reach
    bullet_->vehicle = std::make_unique<btRaycastVehicle>(bt, chassis_, &bullet_->raycaster);
    btRaycastVehicle& vehicle = *bullet_->vehicle;
    vehicle.setCoordinateSystem(0, 1, 2);
    for (const WheelSetup& w : wheels) {
        // Bullet hangs the wheel from a point one rest length above where it rests unloaded.
        const btVector3 hardPoint = toBt(w.hangingPoint) - kDown * tuning.suspensionRestLength;
        btWheelInfo& info = vehicle.addWheel(hardPoint, kDown, kAxle, tuning.suspensionRestLength,
                                             tuning.wheelRadius, bt, w.front);
        info.m_rollInfluence = tuning.rollInfluence;
        wheels_.push_back({w.restRotation, w.front, w.hangingPoint, w.restRotation});
    }
    world.addStepHook(*this);
}

VehicleAction::~VehicleAction() = default;

Vec3 VehicleAction::wheelPosition(int wheel) const {
    return wheels_.at(static_cast<size_t>(wheel)).position;
}

Quat VehicleAction::wheelRotation(int wheel) const {
    return wheels_.at(static_cast<size_t>(wheel)).rotation;
}

void VehicleAction::setInputs(std::vector<WheelInputs> inputs) {
    inputs_ = std::move(inputs);
    inputs_.resize(wheels_.size());
    inputsGiven_ = true;
}

void VehicleAction::beforeStep(float step) {
    btRaycastVehicle& vehicle = *bullet_->vehicle;
    for (int i = 0; i < wheelCount(); ++i) {
        const WheelInputs in =
            inputsGiven_ ? inputs_[static_cast<size_t>(i)] : WheelInputs{0, 0, parkingBrakeForce_};
        vehicle.setSteeringValue(in.steering, i);
        vehicle.applyEngineForce(in.driveForce, i);
        vehicle.setBrake(in.brakeForce * step, i);
    }
    inputsGiven_ = false;
    // The car's body may have left the world since this tick's fixedUpdate.
    if (!car_ || world()->bulletBody(*car_) != chassis_)
        return;
    // A resting car sleeps until it is woken (by Move or a knock): its impulses would pile up.
    if (!chassis_->isActive())
        return;
    vehicle.updateVehicle(step);
    const btTransform toCar = chassis_->getWorldTransform().inverse();
    for (int i = 0; i < wheelCount(); ++i) {
        vehicle.updateWheelTransform(i, false);
        const btTransform relative = toCar * vehicle.getWheelTransformWS(i);
        WheelState& w = wheels_[static_cast<size_t>(i)];
        w.position = toVec3(relative.getOrigin());
        w.rotation = toQuat(relative.getRotation()) * w.restRotation;
    }
}

} // namespace nf
