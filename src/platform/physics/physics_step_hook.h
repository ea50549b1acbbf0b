#pragma once
// Platform code that acts on bodies at the start of every physics step, after the world has
// taken in the poses code changed and the pushes asked for (a vehicle's suspension and tyres).
// Its impulses then act in the same step as gravity, so velocities read after the step are the
// bodies' real motion.
namespace nf {

class PhysicsStepHook {
public:
    virtual ~PhysicsStepHook() = default;
    virtual void beforeStep(float step) = 0; // [Units: s]
};

} // namespace nf
