#pragma once
// What every shot leaves behind, whichever component fires it: a copy of the shot sound, so that
// shots overlap, and a copy of an effect where the shot hit, turned along the surface's normal.
#include "platform/physics/raycast_hit.h"

namespace nf {
class AudioSource;
class GameObject;
} // namespace nf

// Plays a copy of `sound`, removed `lifetime` seconds later, or at the end of its clip when the
// lifetime is negative.
void playSoundCopy(const nf::AudioSource& sound, float lifetime = -1);
// A shown copy of `effect` at the hit point, facing out of the surface, its particle effect
// playing; removed `lifetime` seconds later. The copy is returned for its caller to finish.
nf::GameObject& spawnAtHit(const nf::GameObject& effect, const nf::RaycastHit& hit, float lifetime);
