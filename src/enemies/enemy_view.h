#pragma once
// What a player can see of the enemies: each one's kind, where it stands, the point of its body
// a sight line aims at and whether it is dying. A copy of values: reading it changes nothing.
#include "enemies/enemy_kinds.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace nf {
class GameObject;
class Scene;
} // namespace nf

struct EnemyView {
    // Tells one enemy from another across frames; null once it is gone.
    nf::Ref<const nf::Component> who;
    EnemyKind kind = EnemyKind::Soldier;
    bool dying = false;
    nf::Vec3 position{0}; // [Units: m] its root
    nf::Vec3 aimPoint{0}; // [Units: m] where its body is thickest

    // The enemies of `scene`, kind by kind in the order of the list of kinds.
    static std::vector<EnemyView> allOf(const nf::Scene& scene);
    // Whether `object` (what a sight line met; may be null) is an enemy's body or part of one.
    static bool isEnemyPart(const nf::GameObject* object);
};
