/*
 * Takes a snapshot of the scene's enemies as plain values and tells whether a given object belongs
 * to one.
 */
#include "enemies/enemy_view.h"

#include "enemies/Enemy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

std::vector<EnemyView> EnemyView::allOf(const nf::Scene& scene) {
    const std::vector<Enemy*> all = scene.findAll<Enemy>();
    std::vector<EnemyView> out;
    // Kinds form the outer loop, so the result is grouped in row order whatever order the scene
    // search gives.
    for (const EnemyKindRow& row : kEnemyKinds)
        for (const Enemy* enemy : all)
            if (enemy->kind() == row.kind) {
                const nf::Vec3 at = enemy->transform().position();
                out.push_back(
                    {enemy, row.kind, enemy->dying(), at, at + nf::Vec3(0, row.bodyHeight, 0)});
            }
    return out;
}

bool EnemyView::isEnemyPart(const nf::GameObject* object) {
    // Climbs from the object to its root, so a limb counts if it or any ancestor is on the enemy
    // layer; a null object skips the loop.
    for (const nf::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().layer == Enemy::kEnemyLayer)
            return true;
    return false;
}
