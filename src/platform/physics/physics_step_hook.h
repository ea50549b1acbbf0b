#pragma once
// Platform code that acts on bodies at the start of every physics step, after the world has
// taken in the poses code changed and the pushes asked for (a vehicle's suspension and tyres).
// Its impulses then act in the same step as gravity, so velocities read after the step are the
// bodies' real motion.
namespace nf {

class PhysicsWorld;

class PhysicsStepHook {
public:
    PhysicsStepHook() = default;
    PhysicsStepHook(const PhysicsStepHook&) = delete;
    PhysicsStepHook& operator=(const PhysicsStepHook&) = delete;
    virtual ~PhysicsStepHook(); // leaves its world

    virtual void beforeStep(float step) = 0; // [Units: s]

    // The world it was added to; null before that and once that world is gone.
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

} // namespace nf
