#include "autoplay/autoplay_world_view.h"

#include "enemies/Enemy.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/Controllers.h"
#include "player/hud/SimpleCollectibleScript.h"
#include "vehicles/CarUserControl.h"
#include "weapons/gunAbstruct.h"
#include "weapons/gun_in_hand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {
namespace {

constexpr float kRehuntSeconds = 5;     // [Units: s] of frames between two choices of enemy
constexpr float kHighestAimRange = 120; // [Units: m] for guns without a range of their own
constexpr float kLowestGround = -50;    // [Units: m] of height: below it the body fell off the map
constexpr float kFootLookAhead = 4;     // [Units: m] ahead of the body, where the ground is probed
constexpr float kCarLookAhead = 15;     // [Units: m] ahead of a driven car
constexpr float kGroundProbeHeight = 5; // [Units: m] above the body's height, the probe's start
constexpr float kGroundProbeDepth = 40; // [Units: m] of the probe down

struct Candidate {
    nf::Component* enemy;
    EnemyKind kind;
    bool dying;
};

// Kind by kind in the order of the list of kinds.
std::vector<Candidate> enemiesOf(const nf::Scene& scene) {
    const std::vector<Enemy*> all = scene.findAll<Enemy>();
    std::vector<Candidate> out;
    for (const EnemyKindRow& row : kEnemyKinds)
        for (Enemy* enemy : all)
            if (enemy->kind() == row.kind)
                out.push_back({enemy, row.kind, enemy->dying()});
    return out;
}

bool onEnemy(const nf::GameObject* object) {
    for (const nf::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().layer == Enemy::kEnemyLayer)
            return true;
    return false;
}

Bearing bearingOf(nf::Vec3 eye, nf::Vec3 forward, nf::Vec3 target) {
    return {true, turnTowards(eye, forward, target), glm::length(target - eye)};
}

} // namespace

nf::Vec2 turnTowards(nf::Vec3 from, nf::Vec3 forward, nf::Vec3 target) {
    const nf::Vec3 d = target - from;
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float pitch = -glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    const float wantedYaw = glm::degrees(std::atan2(d.x, d.z));
    const float wantedPitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    float right = std::fmod(wantedYaw - yaw, 360.0f);
    if (right > 180)
        right -= 360;
    else if (right <= -180)
        right += 360;
    return {right, wantedPitch - pitch};
}

void WorldView::clear() {
    seen_.clear();
    hunted_ = {};
    gunsOwned_ = -1;
    owned_.clear();
}

PerEnemyKind<int> WorldView::look(nf::Scene& scene, const PerEnemyKind<int>& kills, float seconds,
                                  Situation& s) {
    const std::vector<Candidate> enemies = enemiesOf(scene);

    PerEnemyKind<int> fallen{};
    std::vector<Seen> now;
    for (const Candidate& c : enemies) {
        const auto before = std::find_if(seen_.begin(), seen_.end(),
                                         [&](const Seen& seen) { return seen.enemy == c.enemy; });
        if (c.dying && before != seen_.end() && !before->dying)
            ++fallen[kindIndex(c.kind)];
        now.push_back({nf::Ref<nf::Component>(c.enemy), c.kind, c.dying});
    }
    seen_ = std::move(now);

    const Controllers* player = scene.findFirst<Controllers>();
    if (!player)
        return fallen;
    s.health = std::max(0.0f, player->healthBar) + std::max(0.0f, player->shieldBar);
    owned_.clear();
    if (player->gunsIHave)
        for (size_t i = 0; i < player->gunsIHave->size(); ++i)
            if ((*player->gunsIHave)[i] == 1)
                owned_.push_back(static_cast<int>(i));
    gunsOwned_ = static_cast<int>(owned_.size());
    const gunAbstruct* gun = gunModelInHand(*player);
    if (gun) {
        s.magazine = gun->bulletsCount;
        s.magazineSize = gun->SAVEnumOfBulls;
        s.reloading = gun->needToLoadGun;
    }

    // The view: the first-person camera on foot, the car's bonnet while driving.
    const nf::Transform* view = nullptr;
    const auto cars = scene.findAll<CarUserControl>();
    for (const CarUserControl* car : cars)
        if (car->inCar) {
            s.inCar = true;
            view = &car->transform();
        }
    const nf::Transform& bodyT = player->transform();
    if (!view) {
        const auto* camera = gun && gun->playerCam ? gun->playerCam.get() : nullptr;
        view = camera ? &camera->transform() : &bodyT;
    }
    const nf::Vec3 eye = view->position();
    const nf::Vec3 forward = view->forward();
    body_ = s.inCar ? eye : bodyT.position();
    viewYaw_ = glm::degrees(std::atan2(forward.x, forward.z));
    s.fellOff = body_.y < kLowestGround;
    {
        // The ground a few metres ahead: none within reach is the edge of the map.
        const nf::Vec3 flat = glm::length(nf::Vec3(forward.x, 0, forward.z)) > 0
                                  ? glm::normalize(nf::Vec3(forward.x, 0, forward.z))
                                  : nf::Vec3(0, 0, 1);
        const nf::Vec3 ahead = body_ + flat * (s.inCar ? kCarLookAhead : kFootLookAhead) +
                               nf::Vec3(0, kGroundProbeHeight, 0);
        nf::RaycastHit ground;
        s.edgeAhead =
            !nf::Physics::raycast(ahead, {0, -1, 0}, kGroundProbeDepth, nf::kDefaultRaycastLayers,
                                  ground, nf::QueryTriggers::Ignore);
    }

    // The enemy to hunt: kept for a while, then the nearest, weighed by the kills of its kind.
    auto aimPoint = [](const nf::Component& enemy, EnemyKind kind) {
        return enemy.transform().position() + nf::Vec3(0, rowOf(kind).bodyHeight, 0);
    };
    nf::Component* hunted = hunted_.get();
    const auto huntedSeen = std::find_if(seen_.begin(), seen_.end(),
                                         [&](const Seen& seen) { return seen.enemy == hunted; });
    sinceHunt_ += seconds;
    if (huntedSeen == seen_.end() || huntedSeen->dying || sinceHunt_ > kRehuntSeconds) {
        sinceHunt_ = 0;
        float best = std::numeric_limits<float>::max();
        hunted = nullptr;
        for (const Seen& seen : seen_) {
            if (seen.dying)
                continue;
            // Squared, so a kind seldom killed is sought out across the map.
            const float kindKills = 1.0f + static_cast<float>(kills[kindIndex(seen.kind)]);
            const float weight = kindKills * kindKills;
            const float score = glm::length(seen.enemy->transform().position() - body_) * weight;
            if (score < best) {
                best = score;
                hunted = seen.enemy.get();
            }
        }
        hunted_ = nf::Ref<nf::Component>(hunted);
    }
    // What is fought: the nearest enemy in the line of sight within the gun's range (of the few
    // nearest), else the hunted one is walked to.
    const float range = gun && gun->range > 0 ? static_cast<float>(gun->range) : kHighestAimRange;
    std::vector<const Seen*> near;
    for (const Seen& seen : seen_)
        if (!seen.dying && glm::length(seen.enemy->transform().position() - body_) <= range)
            near.push_back(&seen);
    std::sort(near.begin(), near.end(), [&](const Seen* a, const Seen* b) {
        return glm::length(a->enemy->transform().position() - body_) <
               glm::length(b->enemy->transform().position() - body_);
    });
    constexpr size_t kSightChecks = 4;
    for (size_t i = 0; i < near.size() && i < kSightChecks && !s.inCar; ++i) {
        const nf::Vec3 target = aimPoint(*near[i]->enemy, near[i]->kind);
        nf::RaycastHit hit;
        if (nf::Physics::raycast(eye, target - eye, glm::length(target - eye) + 1,
                                 nf::kDefaultRaycastLayers, hit, nf::QueryTriggers::Ignore) &&
            onEnemy(hit.gameObject)) {
            s.enemy = bearingOf(eye, forward, target);
            s.enemyInView = true;
            break;
        }
    }
    if (hunted && !s.enemyInView) {
        const auto kind = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& seen) {
                              return seen.enemy == hunted;
                          })->kind;
        s.enemy = bearingOf(eye, forward, aimPoint(*hunted, kind));
    }

    // The nearest pick-up, health and shield first while they are low.
    float nearestPickUp = std::numeric_limits<float>::max();
    for (const SimpleCollectibleScript* item : scene.findAll<SimpleCollectibleScript>()) {
        const bool refill = item->whatIsIt != SimpleCollectibleScript::Coin;
        const float d = glm::length(item->transform().position() - body_) *
                        (s.health < kLowHealth && !refill ? 4.0f : 1.0f);
        if (d < nearestPickUp) {
            nearestPickUp = d;
            s.pickUp = bearingOf(eye, forward, item->transform().position());
        }
    }
    float nearestCar = std::numeric_limits<float>::max();
    for (const CarUserControl* car : cars) {
        const float d = glm::length(car->transform().position() - body_);
        if (d < nearestCar) {
            nearestCar = d;
            s.car = bearingOf(eye, forward, car->transform().position());
            s.nearCar = d < car->distance - 0.5f;
        }
    }
    return fallen;
}

} // namespace autoplay
