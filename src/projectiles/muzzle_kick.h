#pragma once
// One step of a gun's muzzle kick: the gun tips up about its local x axis by `step` degrees in
// the first half of the kick and back down by as much in the second half, one step per call,
// while `timeLeft` counts down from `length` by `elapsed` seconds.
namespace nf {
class Transform;
}

// Returns true on the step that ends the kick, with `timeLeft` set back to `length`.
bool kickStep(nf::Transform& gun, float& timeLeft, float length, float step, float elapsed);
