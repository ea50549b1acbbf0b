/*
 * Runs a soldier from its creation to its replacement. Each physics tick turns the player's
 * position into a perceived distance, and that distance picks roaming, striking, shooting or
 * chasing. Hits and the night event act on the same choice by changing AllowedDistance and
 * ShotDistance, so start() has to save the drawn values before an event may overwrite them. A
 * fatal hit stops the ticks, and die() later pays, resets, copies and removes the soldier, keeping
 * the shared population count in step.
 */
#include "enemies/EnemyController.h"

#include "enemies/AgentRandom.h"
#include "enemies/ArmedEnemyFields.h"
#include "enemies/SkeletonTime.h"
#include "enemies/enemy_kinds.h"
#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "player/Controllers.h"

#include <algorithm>
#include <cmath>
#include <string>

int EnemyController::numOfSkeltonInGame = 2;

namespace {

// The soldiers of one running engine, kept in its context.
struct Soldiers {
    std::vector<EnemyController*> list;
};

std::vector<EnemyController*>& soldiers() {
    return nf::context().get<Soldiers>().list;
}

// [Units: degrees] Slack on the cone's edge, so that a player placed at exactly its angle counts
// as inside despite the rounding of the direction.
constexpr float kConeEdgeSlack = 1e-3f;

// Draws whole metres with the upper end left out: from 20 to 30 gives 20 to 29.
float drawDistance(int from, int to) {
    return static_cast<float>(nf::random().range(from, to));
}

} // namespace

EnemyController::EnemyController() : ArmedEnemy(EnemyKind::Soldier), census_(&soldiers()) {
    census_->push_back(this);
}

EnemyController::~EnemyController() {
    std::erase(*census_, this);
}

// Hands out the live list, not a copy. Constructing a soldier may reallocate it and destroying one
// shifts its entries, so a loop over it must do neither.
const std::vector<EnemyController*>& EnemyController::all() {
    return soldiers();
}

void EnemyController::start() {
    startArmed();
    AllowedDistance = drawDistance(kNoticeFrom, kNoticeTo);
    ShotDistance = SAVEShotDistance = drawDistance(kShotFrom, kShotTo);
    SAVEAllowedDistance = AllowedDistance;
    SAVESAVEShotDistance = ShotDistance;
    // A soldier that starts in the middle of an event takes the event distances here. The drawn
    // ones are already saved above, so deactivateSkeletonTime() can bring them back.
    const SkeletonTime* night = nf::findFirst<SkeletonTime>();
    if (night && night->isTime)
        activeSkeletonTime();
    SAVElengthOfBlowAnimation = lengthOfBlowAnimation;
    AgentRandom::placeOnRandomPoint(transform());
    travelMapTarget = transform().position();
}

float EnemyController::noticedDistance() const {
    const nf::Vec3 toPlayer = playerPosition() - transform().position();
    const float distance = glm::length(toPlayer);
    // A hurt soldier skips the cone test. Zero distance leaves here too, because the division
    // below needs a length above 0.
    if (health != healthSAVE || distance <= 0)
        return distance;
    const float cosine = glm::dot(transform().forward(), toPlayer) / distance;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. A
    // player 12 m away at 90 degrees is outside the cone and counts as 300 m away, so an unhurt
    // soldier keeps roaming.
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    return angle > kNoticeHalfAngle + kConeEdgeSlack ? kUnseenDistance : distance;
}

void EnemyController::fixedUpdate() {
    if (needToDie)
        return;
    const float d = noticedDistance();
    // The order matters, since the ranges overlap: at 2 m the player is within both toClose and
    // ShotDistance, and the strike must win over the shot.
    if (d > AllowedDistance)
        roamTick();
    else if (d <= toClose)
        blowTick();
    else if (d <= ShotDistance)
        shootTick();
    else
        chaseTick();
}

void EnemyController::roamTick() {
    // Roaming sends the agent elsewhere, so the next chase must plan again even if the player has
    // not moved.
    chase_.forget();
    enterRunOnce(true);
    if (agent)
        AgentRandom::roam(*agent, travelMapTarget, kRoamArrival);
}

void EnemyController::blowTick() {
    chase_.forget();
    if (!blowIsOff) {
        blowing();
        return;
    }
    // Entry tick of the strike state: it refills the cycle timer, and the countdown in blowing()
    // begins on a later tick.
    enterState(blowIsOff, {runAudio.get(), gunAudio.get(), forGunAudio.get()}, blowAudio.get());
    lengthOfBlowAnimation = SAVElengthOfBlowAnimation;
    blow();
    if (agent)
        agent->resetPath();
}

void EnemyController::chaseTick() {
    enterRunOnce(false);
    if (!agent)
        return;
    chase_.follow(*agent, playerPosition());
}

void EnemyController::blowing() {
    lengthOfBlowAnimation -= nf::Time::deltaTime();
    // With a cycle of 2.167 s the damage falls about 1.167 s in, when less than 1 s is left.
    // blowIsOffAnimation then blocks a second strike until the cycle runs out and sets it again.
    if (lengthOfBlowAnimation < kStrikeMoment && blowIsOffAnimation) {
        if (Controllers* player = target.get())
            player->hurtBy(rowOf(kind()).plural, static_cast<float>(nf::random().range(
                                                     kStrikeDamageFrom, kStrikeDamageTo)));
        blowIsOffAnimation = false;
    }
    if (lengthOfBlowAnimation <= 0) {
        blowIsOffAnimation = true;
        lengthOfBlowAnimation = SAVElengthOfBlowAnimation;
    }
}

void EnemyController::Shot() {
    if (!fireShot(kOdds))
        return;
    if (Controllers* player = target.get())
        player->hurtBy(rowOf(kind()).plural,
                       static_cast<float>(nf::random().range(kHitDamageFrom, kHitDamageTo)));
}

void EnemyController::TakeDamage(float amount) {
    if (!applyHit(amount))
        return;
    // Damage widens both ranges by its own amount: after a hit of 40, a notice distance of 25
    // becomes 65, so a soldier shot from afar can turn on the player.
    AllowedDistance += amount;
    ShotDistance += amount;
    startDyingIfDead();
}

void EnemyController::activeSkeletonTime() {
    AllowedDistance = drawDistance(kNightNoticeFrom, kNightNoticeTo);
    ShotDistance = drawDistance(kNightShotFrom, kNightShotTo);
}

void EnemyController::deactivateSkeletonTime() {
    AllowedDistance = SAVEAllowedDistance;
    ShotDistance = SAVESAVEShotDistance;
}

void EnemyController::die() {
    payForKill();
    restartVerbals();
    // The dying soldier is still counted while the copy is decided. At 2 the copy makes 3 and the
    // decrement returns it to 2; at 10 no copy is made and 9 remain.
    createMoreSkeletons();
    numOfSkeltonInGame -= 1;
    nf::destroy(&gameObject());
}

void EnemyController::restartVerbals() {
    health = 100;
    if (ani) {
        for (std::string_view parameter :
             {kRunParameter, kEscapeParameter, kCloseParameter, kDieParameter})
            ani->setInteger(parameter, 0);
        ani->rebind();
    }
    needToDie = false;
    lengthOfDieAnimation = SAVElengthOfDieAnimation;
    lengthOfBlowAnimation = SAVElengthOfBlowAnimation;
    // True means the state is not entered, so the next tick in any of the three runs its entry
    // step again.
    blowIsOff = shotIsOff = runingIsOff = true;
    AllowedDistance = 20;
    ShotDistance = 5;
}

void EnemyController::createMoreSkeletons() {
    if (numOfSkeltonInGame >= maxSkeltonInGame)
        return;
    spawnReplacement();
    numOfSkeltonInGame += 1;
    nf::logDebug(std::to_string(numOfSkeltonInGame));
}

// Delayed calls find methods by these strings, so a name such as "die" must match the text used to
// schedule it.
NF_COMPONENT(EnemyController) {
    describeArmedEnemy(t);
    t.field("AllowedDistance", &EnemyController::AllowedDistance);
    t.field("toClose", &EnemyController::toClose);
    t.field("lengthOfBlowAnimation", &EnemyController::lengthOfBlowAnimation);
    t.method("die", &EnemyController::die);
    t.method("activeSkeletonTime", &EnemyController::activeSkeletonTime);
    t.method("deactivateSkeletonTime", &EnemyController::deactivateSkeletonTime);
    t.method("blowing", &EnemyController::blowing);
    t.method("Shot", &EnemyController::Shot);
    t.method("restartVerbals", &EnemyController::restartVerbals);
    t.method("createMoreSkeletons", &EnemyController::createMoreSkeletons);
}
