/*
 * Turns one frame of the scene into the world's part of a Situation. look() first refreshes the
 * list of enemies, then settles where the body and the eye are, and the later steps choose an
 * enemy, a pick-up and a car from that. Choices compare distances from the body, while the
 * bearings handed out are taken from the eye. The enemy list and the hunted enemy last from one
 * call to the next, so clear() has to come between scenes.
 */
#include "autoplay/autoplay_world_view.h"

#include "platform/physics/physics.h"
#include "player/hud/pick_up_view.h"
#include "player/player_view.h"
#include "vehicles/car_view.h"
#include "weapons/gun_in_hand_view.h"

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
constexpr size_t kSightChecks = 4;      // nearest enemies whose line of sight is tried

Bearing bearingOf(nf::Vec3 eye, nf::Vec3 forward, nf::Vec3 target) {
    return {true, turnTowards(eye, forward, target), glm::length(target - eye)};
}

} // namespace

// Headings come from atan2(x, z), so +z is 0 and +x is 90 degrees. Pitches are negated because a
// positive turn means down.
nf::Vec2 turnTowards(nf::Vec3 from, nf::Vec3 forward, nf::Vec3 target) {
    const nf::Vec3 d = target - from;
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // Rounding can leave a unit vector's y just outside [-1, 1], where asin gives no number; hence
    // the clamp.
    const float pitch = -glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    const float wantedYaw = glm::degrees(std::atan2(d.x, d.z));
    const float wantedPitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    // Takes the short way round: from heading 170 to -170 the difference is -340, which becomes 20
    // to the right. Exactly -180 becomes 180.
    float right = std::fmod(wantedYaw - yaw, 360.0f);
    if (right > 180)
        right -= 360;
    else if (right <= -180)
        right += 360;
    return {right, wantedPitch - pitch};
}

// sinceHunt_ may keep its value: with no hunted enemy, the next hunt() chooses at once. With the
// list empty, enemies already dying at the next look are not counted as newly fallen.
void WorldView::clear() {
    seen_.clear();
    hunted_ = {};
    gunsOwned_ = -1;
    owned_.clear();
}

PerEnemyKind<int> WorldView::look(const nf::Scene& scene, const PerEnemyKind<int>& kills,
                                  float seconds, Situation& s) {
    // Done before the player is looked for, so deaths are counted and the list stays current in
    // frames without a player. In such frames `s` is left as it came.
    const PerEnemyKind<int> fallen = track(EnemyView::allOf(scene));
    const std::optional<PlayerView> player = PlayerView::of(scene);
    if (!player)
        return fallen;
    const std::optional<GunInHandView> gun = GunInHandView::of(scene);
    readPlayer(*player, gun, s);
    const std::vector<CarView> cars = CarView::allOf(scene);
    // Sets body_ and s.inCar, which the steps below read, so it has to come before them.
    const Eye eye = placeView(*player, gun, cars, s);
    s.fellOff = body_.y < kLowestGround;
    s.edgeAhead = edgeAhead(eye.forward, s.inCar);
    // Comes before aim(), which falls back on the enemy chosen here.
    hunt(kills, seconds);
    aim(eye, gun, s);
    seekPickUp(scene, eye, s);
    seekCar(cars, eye, s);
    return fallen;
}

PerEnemyKind<int> WorldView::track(std::vector<EnemyView> enemies) {
    PerEnemyKind<int> fallen{};
    for (const EnemyView& enemy : enemies) {
        // Only the change from alive to dying counts, so an enemy is counted once however many
        // frames its death lasts. One first seen already dying, or gone before it was seen dying,
        // is not counted.
        const auto before = std::find_if(seen_.begin(), seen_.end(), [&](const EnemyView& seen) {
            return seen.who == enemy.who.get();
        });
        if (enemy.dying && before != seen_.end() && !before->dying)
            ++fallen[kindIndex(enemy.kind)];
    }
    seen_ = std::move(enemies);
    return fallen;
}

void WorldView::readPlayer(const PlayerView& player, const std::optional<GunInHandView>& gun,
                           Situation& s) {
    // Each part is cut off at 0 by itself, so health of -20 with a shield of 30 gives 30, not 10.
    s.health = std::max(0.0f, player.health) + std::max(0.0f, player.shield);
    owned_ = player.ownedGuns;
    gunsOwned_ = static_cast<int>(owned_.size());
    if (gun) {
        s.magazine = gun->magazine;
        s.magazineSize = gun->magazineSize;
        s.reloading = gun->reloading;
    }
}

WorldView::Eye WorldView::placeView(const PlayerView& player,
                                    const std::optional<GunInHandView>& gun,
                                    const std::vector<CarView>& cars, Situation& s) {
    // Later choices override earlier ones: the player's body, then the gun's camera if there is
    // one, then the driven car.
    Eye eye{player.body, player.forward};
    if (gun && gun->camera)
        eye = {gun->camera->position, gun->camera->forward};
    for (const CarView& car : cars)
        if (car.driven) {
            s.inCar = true;
            eye = {car.position, car.forward};
        }
    // On foot this is the player's body even when the eye is the camera, so distances do not
    // depend on where the camera sits.
    body_ = s.inCar ? eye.position : player.body;
    viewYaw_ = glm::degrees(std::atan2(eye.forward.x, eye.forward.z));
    return eye;
}

bool WorldView::edgeAhead(nf::Vec3 forward, bool inCar) const {
    // The ground a few metres ahead: none within reach is the edge of the map.
    const nf::Vec3 flat = glm::length(nf::Vec3(forward.x, 0, forward.z)) > 0
                              ? glm::normalize(nf::Vec3(forward.x, 0, forward.z))
                              : nf::Vec3(0, 0, 1);
    // The probe starts 5 m above the body's height, so it still finds ground that rises ahead, and
    // its 40 m end 35 m below the body. Steeper drops count as an edge.
    const nf::Vec3 ahead = body_ + flat * (inCar ? kCarLookAhead : kFootLookAhead) +
                           nf::Vec3(0, kGroundProbeHeight, 0);
    nf::RaycastHit ground;
    return !nf::Physics::raycast(ahead, {0, -1, 0}, kGroundProbeDepth, nf::kDefaultRaycastLayers,
                                 ground, nf::QueryTriggers::Ignore);
}

void WorldView::hunt(const PerEnemyKind<int>& kills, float seconds) {
    const nf::Component* hunted = hunted_.get();
    const auto huntedSeen = std::find_if(seen_.begin(), seen_.end(),
                                         [&](const EnemyView& seen) { return seen.who == hunted; });
    sinceHunt_ += seconds;
    // A new choice is made when the hunted enemy is gone, is dying or has been kept for more than
    // 5 s. Otherwise it stays, so the bot does not waver between two enemies at similar distances.
    if (huntedSeen != seen_.end() && !huntedSeen->dying && sinceHunt_ <= kRehuntSeconds)
        return;
    sinceHunt_ = 0;
    float best = std::numeric_limits<float>::max();
    hunted = nullptr;
    for (const EnemyView& seen : seen_) {
        if (seen.dying)
            continue;
        // Squared, so a kind seldom killed is sought out across the map.
        const float kindKills = 1.0f + static_cast<float>(kills[kindIndex(seen.kind)]);
        const float weight = kindKills * kindKills;
        // A kind with 3 kills weighs 16, so one of them 20 m away scores 320 and loses to one of
        // an unkilled kind 200 m away, which scores 200.
        const float score = glm::length(seen.position - body_) * weight;
        if (score < best) {
            best = score;
            hunted = seen.who.get();
        }
    }
    // Null when no living enemy was found; the next call then searches again without waiting.
    hunted_ = nf::Ref<const nf::Component>(hunted);
}

// The returned pointer points into seen_, so it holds only until track() or clear() changes that
// list.
const EnemyView* WorldView::inSight(const Eye& eye, float range) const {
    std::vector<const EnemyView*> near;
    for (const EnemyView& seen : seen_)
        if (!seen.dying && glm::length(seen.position - body_) <= range)
            near.push_back(&seen);
    // Sorted so that the few rays allowed go to the nearest enemies; with none of those visible
    // the result is null, even if a farther one could be seen.
    std::sort(near.begin(), near.end(), [&](const EnemyView* a, const EnemyView* b) {
        return glm::length(a->position - body_) < glm::length(b->position - body_);
    });
    for (size_t i = 0; i < near.size() && i < kSightChecks; ++i) {
        const nf::Vec3 target = near[i]->aimPoint;
        nf::RaycastHit hit;
        // The ray runs 1 m past the aim point so that it does not stop short of the enemy's
        // collider. A wall met first rules this candidate out, while a part of another enemy
        // standing in the way still counts as sight.
        if (nf::Physics::raycast(eye.position, target - eye.position,
                                 glm::length(target - eye.position) + 1, nf::kDefaultRaycastLayers,
                                 hit, nf::QueryTriggers::Ignore) &&
            EnemyView::isEnemyPart(hit.gameObject))
            return near[i];
    }
    return nullptr;
}

void WorldView::aim(const Eye& eye, const std::optional<GunInHandView>& gun, Situation& s) const {
    // What is fought: the nearest enemy in sight, else the hunted one is walked to.
    const float range = gun && gun->range > 0 ? static_cast<float>(gun->range) : kHighestAimRange;
    // In a car no enemy is looked for in sight, so only the hunted one gets a bearing and
    // enemyInView is not set.
    if (const EnemyView* enemy = s.inCar ? nullptr : inSight(eye, range)) {
        s.enemy = bearingOf(eye.position, eye.forward, enemy->aimPoint);
        s.enemyInView = true;
        return;
    }
    const auto hunted = std::find_if(seen_.begin(), seen_.end(), [&](const EnemyView& seen) {
        return hunted_.get() && seen.who == hunted_.get();
    });
    if (hunted != seen_.end())
        s.enemy = bearingOf(eye.position, eye.forward, hunted->aimPoint);
}

void WorldView::seekPickUp(const nf::Scene& scene, const Eye& eye, Situation& s) const {
    // The nearest pick-up, health and shield first while they are low.
    float nearest = std::numeric_limits<float>::max();
    for (const PickUpView& item : PickUpView::allOf(scene)) {
        // With low health, other items count as four times as far: one at 10 m scores 40 and loses
        // to a refill at 30 m. The bearing still carries the true distance.
        const float d = glm::length(item.position - body_) *
                        (s.health < kLowHealth && !item.refill ? 4.0f : 1.0f);
        if (d < nearest) {
            nearest = d;
            s.pickUp = bearingOf(eye.position, eye.forward, item.position);
        }
    }
}

void WorldView::seekCar(const std::vector<CarView>& cars, const Eye& eye, Situation& s) const {
    float nearest = std::numeric_limits<float>::max();
    for (const CarView& car : cars) {
        const float d = glm::length(car.position - body_);
        // While driving, the driven car is itself at distance 0 and so is the one chosen.
        if (d < nearest) {
            nearest = d;
            s.car = bearingOf(eye.position, eye.forward, car.position);
            // Rewritten with each nearer car, so it belongs to the car in s.car. The half metre
            // keeps the bot inside the entry range: with a range of 3 m it has to come within 2.5
            // m.
            s.nearCar = d < car.entryRange - 0.5f;
        }
    }
}

} // namespace autoplay
