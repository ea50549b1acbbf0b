#pragma once
// Continuous collision for bodies that ask for it. Bullet's own motion clamping skips bodies
// whose shape is not convex, and every body here is a compound of its colliders; so after each
// step a fast continuous body is swept, as a sphere a little inside it, from its pose before the
// step to its pose after, and brought back to where the sweep first met something solid. The
// next step then finds the contact and the solver stops it there, as for any touching body.
#include "platform/physics/physics_world_impl.h"

namespace nf {

// Brings continuous bodies that moved past something solid in the last step back to it.
void clampFastBodies(PhysicsWorld::Impl& im);

} // namespace nf
