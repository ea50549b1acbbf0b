#pragma once
// Copies of objects: editor-set (registered) fields are copied, references inside the copied
// hierarchy point to the copy's own objects, references outside stay, and private state starts
// from the class defaults. Every component of the copy is created and filled before any wakes.
#include "platform/core/math.h"

namespace nf {

class GameObject;
class Transform;
class Scene;

// A copy of `original` in the loaded scene of its engine (also of a prefab template or of an
// object kept through loads), named as the original plus "(Clone)", at a world position and
// rotation, under `parent` when one is given.
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// A copy keeping the original's own local position and rotation.
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
// A copy in a given scene, keeping the original's name (used when placing prefabs).
GameObject& cloneInto(Scene& scene, const GameObject& original, Transform* parent,
                      bool renameAsClone);

} // namespace nf
