#include "platform/navigation/navigation_world.h"

#include "platform/core/log.h"
#include "platform/core/slot_list.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/nav_mesh_settings.h"
#include "platform/navigation/nav_static_geometry.h"
#include "platform/navigation/nav_tile_builder.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_dir.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <bit>
#include <chrono>
#include <string>

namespace nf {
namespace {

// Lower bound for the crowd's size, so that the first agents of a level do not each force a
// rebuild.
constexpr int kInitialCrowdCapacity = 32;
// Agents up to this radius share a crowd without a rebuild; a wider one makes ensureCrowd start a
// new crowd.
constexpr float kMinCrowdRadius = 1; // [Units: m]
// [Units: m] A path ends this near its end point even with no stopping distance: the crowd
// slows agents down as they close in and would take long to cover the last centimetres.
constexpr float kArrivalTolerance = 0.1f;
// [Units: m] Moves of the object by other code up to this far are followed over the surface;
// farther ones place the agent afresh.
constexpr float kFollowDistance = 1;
// [Units: m] Differences between the object and the agent below this are rounding.
constexpr float kMovedEpsilon = 1e-3f;
// [Units: m/s] Slower agents keep their heading.
constexpr float kTurningSpeed = 0.1f;
// Corners that fit the stack buffer in remainingDistance. A path with more is cut there, and the
// rest is measured straight to the destination.
constexpr int kMaxStraightPath = 256;

Vec3 toVec3(const float* p) {
    return {p[0], p[1], p[2]};
}

// The point of the mesh the object stands on: an object at height 5 with baseOffset 1 has its
// surface at 4. placeObject is the inverse.
Vec3 surfacePosition(const NavMeshAgent& agent) {
    return agent.transform().position() - Vec3(0, agent.baseOffset, 0);
}

void placeObject(NavMeshAgent& agent, Vec3 surface) {
    agent.transform().setPosition(surface + Vec3(0, agent.baseOffset, 0));
}

void freeCrowd(dtCrowd* crowd) {
    dtFreeCrowd(crowd);
}

} // namespace

NavigationWorld::NavigationWorld(Scene& scene) : SceneSystem(scene), crowd_(nullptr, freeCrowd) {}

// Agents may outlive the system, so their back pointers are cleared; emptied slots are null.
NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_)
        if (agent)
            agent->world_ = nullptr;
}

NavMesh* NavigationWorld::mesh() {
    // meshTried_ makes a failed build final: the null is remembered until setMesh(nullptr) clears
    // it. The waiting branch below leaves it false, so a later call outside a frame still builds.
    if (!mesh_ && !meshTried_) {
        // A build takes a large level most of a second: never inside a frame.
        if (scene().worldLock().locked()) {
            if (!toldWaiting_)
                logWarning("Navigation mesh: the scene \"" + scene().name() +
                           "\" has none, and none is built during a frame; its agents wait "
                           "without one");
            toldWaiting_ = true;
            return nullptr;
        }
        useBuilt(buildFromScene(collectStaticGeometry(scene())));
    }
    return mesh_.get();
}

void NavigationWorld::levelUnloading() {
    const Scene* level = &scene();
    // One agent of another scene is enough to keep the crowd and the whole list.
    for (const NavMeshAgent* agent : agents_)
        if (agent && &agent->gameObject().scene() != level)
            return;
    for (NavMeshAgent* agent : agents_)
        if (agent)
            agent->world_ = nullptr;
    // The list is emptied before dropCrowd, which therefore resets no agent here; addAgent sets
    // those fields afresh when an agent registers again.
    agents_.clear();
    emptyAgentSlots_ = 0;
    liveAgents_ = 0;
    dropCrowd();
}

void NavigationWorld::levelLoading() {
    // Also clears meshTried_ and toldWaiting_, so the new level builds its own mesh and can warn
    // once more.
    setMesh(nullptr);
}

void NavigationWorld::levelLoaded() {
    if (meshTried_)
        return;
    NavBuildInput input = collectStaticGeometry(scene());
    if (!input.indices.empty() || !agents_.empty() || scene().findFirst<NavMeshSettings>())
        useBuilt(buildFromScene(std::move(input)));
}

void NavigationWorld::useBuilt(std::shared_ptr<NavMesh> mesh) {
    meshTried_ = true;
    mesh_ = std::move(mesh);
    triangulations_ = {};
}

void NavigationWorld::setMesh(std::shared_ptr<NavMesh> mesh) {
    dropCrowd();
    mesh_ = std::move(mesh);
    meshTried_ = mesh_ != nullptr;
    toldWaiting_ = false;
    triangulations_ = {};
}

NavBuildSettings NavigationWorld::sceneSettings() const {
    // The component replaces buildSettings as a whole; the two are not merged field by field.
    if (const NavMeshSettings* own = scene().findFirst<NavMeshSettings>())
        return *own;
    return buildSettings;
}

std::shared_ptr<NavMesh> NavigationWorld::buildFromScene(NavBuildInput input) {
    const NavBuildSettings settings = sceneSettings();
    const std::string where = "the scene \"" + scene().name() + "\"";
    if (input.indices.empty()) {
        logWarning("Navigation mesh: " + where + " has no static colliders to walk on");
        return nullptr;
    }
    const std::uint64_t key = navBuildKey(input, settings);
    meshKey_ = key;
    // A baked mesh is read without the level's triangles, the larger of the two: they go first
    // (a load is the moment the game holds the most memory), and are collected again in the
    // rare case that nothing baked matches.
    input = NavBuildInput{};
    if (std::shared_ptr<NavMesh> baked = loadBakedNavMesh(scene().name(), key))
        return baked;
    input = collectStaticGeometry(scene());
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::path cacheFile;
    if (cacheLargeMeshes && planTiles(input, settings).tileCount() > 1) {
        cacheFile = navMeshCacheFile(dataDirectory(), scene().name(), key);
        if (std::shared_ptr<NavMesh> cached = loadCachedNavMesh(cacheFile))
            return cached;
    }
    std::shared_ptr<NavMesh> built = NavMesh::build(input, settings);
    if (!built) {
        logWarning("Navigation mesh: nothing in " + where + " is walkable");
        return nullptr;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    logDebug("Navigation mesh: " + where + " built, " + std::to_string(built->polygonCount()) +
             " polygons in " + std::to_string(built->tileCount()) + " tiles, " +
             std::to_string(ms) + " ms");
    if (!cacheFile.empty())
        storeCachedNavMesh(cacheFile, *built);
    return built;
}

NavigationWorld::Baked NavigationWorld::bakeInto(const std::filesystem::path& directory) {
    // This call comes first because building the mesh is also what sets meshKey_, used for the
    // file name below.
    if (!mesh())
        return Baked::NoMesh;
    // Passing ec keeps create_directories from throwing; the outcome is decided by the store
    // alone.
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    return storeCachedNavMesh(navMeshCacheFile(directory, scene().name(), meshKey_), *mesh_)
               ? Baked::Written
               : Baked::Failed;
}

const NavMeshTriangulation& NavigationWorld::triangulation(NavRegion region) {
    const NavMesh* m = mesh();
    std::optional<NavMeshTriangulation>& made = triangulations_[static_cast<size_t>(region)];
    if (!made)
        made = m ? m->triangulation(region) : NavMeshTriangulation{};
    return *made;
}

std::optional<Vec3> NavigationWorld::nearestPoint(Vec3 point, Vec3 searchHalfExtents,
                                                  NavRegion region) {
    const NavMesh* m = mesh();
    return m ? m->nearestPoint(point, searchHalfExtents, region) : std::nullopt;
}

std::optional<Vec3> NavigationWorld::randomPoint(Random& random) {
    const NavMesh* m = mesh();
    return m ? m->randomPoint(random) : std::nullopt;
}

void NavigationWorld::fixedStep(float step) {
    closeUpSlots(agents_, emptyAgentSlots_,
                 [](NavMeshAgent& agent, size_t slot) { agent.slot_ = slot; });
    // Every agent is walked in the step anyway: a grown radius of any of them is taken here.
    if (liveAgents_ == 0 || !ensureCrowd(largestRadius()))
        return;
    for (NavMeshAgent* agent : agents_)
        if (agent)
            syncIn(*agent);
    crowd_->update(step, nullptr);
    for (NavMeshAgent* agent : agents_)
        if (agent)
            syncOut(*agent, step);
}

// Only registers the agent. It enters the crowd at the next syncIn, from fixedStep or an earlier
// setDestination, or through warp.
void NavigationWorld::addAgent(NavMeshAgent& agent) {
    agent.crowdIndex_ = -1;
    agent.joinTried_ = false;
    agent.hasPath_ = false;
    agent.slot_ = agents_.size();
    agents_.push_back(&agent);
    ++liveAgents_;
}

void NavigationWorld::removeAgent(NavMeshAgent& agent) {
    leave(agent);
    agent.hasPath_ = false;
    // The slot is emptied, not erased, so the slot_ of the other agents stays right.
    agents_[agent.slot_] = nullptr;
    ++emptyAgentSlots_;
    --liveAgents_;
}

bool NavigationWorld::ensureCrowd(float radius) {
    if (!mesh())
        return false;
    const int needed = agentCount();
    if (!crowd_ || needed > crowdCapacity_ || radius > crowdMaxRadius_)
        rebuildCrowd(std::max(kInitialCrowdCapacity,
                              static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed)))),
                     std::max(radius, largestRadius()));
    return crowd_ != nullptr;
}

float NavigationWorld::largestRadius() const {
    float radius = kMinCrowdRadius;
    for (const NavMeshAgent* agent : agents_)
        if (agent)
            radius = std::max(radius, agent->radius);
    return radius;
}

// Needs mesh_ to be set. All agents fall out of the crowd here and join again at their next
// syncIn. After a failure crowd_ is null, so the next ensureCrowd tries again.
void NavigationWorld::rebuildCrowd(int capacity, float maxRadius) {
    dropCrowd();
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, maxRadius, &mesh_->detour())) {
        logError("Navigation: cannot make a crowd of " + std::to_string(capacity) + " agents");
        crowd_.reset();
        return;
    }
    configureNavCrowd(*crowd_);
    crowdCapacity_ = capacity;
    crowdMaxRadius_ = maxRadius;
}

void NavigationWorld::dropCrowd() {
    crowd_.reset();
    crowdCapacity_ = 0;
    crowdMaxRadius_ = 0;
    for (NavMeshAgent* agent : agents_)
        if (agent) {
            agent->crowdIndex_ = -1;
            // Lets syncIn join the agent to the next crowd even if its object has not moved.
            // hasPath_ is left alone so that the path is renewed there.
            agent->joinTried_ = false;
        }
}

dtCrowdAgentParams NavigationWorld::takeSteering(NavMeshAgent& agent) {
    // Remembered so that syncIn can tell by comparison when a field has changed.
    agent.given_ = agent.steering();
    return navCrowdAgentParams(agent.given_.radius, agent.given_.height, agent.given_.speed,
                               agent.given_.acceleration);
}

void NavigationWorld::join(NavMeshAgent& agent) {
    // Set together with placed_ before the search: an agent that finds no mesh nearby is not
    // searched for again each step, only once its object has moved from here.
    agent.joinTried_ = true;
    agent.placed_ = surfacePosition(agent);
    const auto where = mesh_->locate(agent.placed_, kSearchHalfExtents);
    if (!where)
        return;
    const dtCrowdAgentParams params = takeSteering(agent);
    const int index = crowd_->addAgent(&where->point.x, &params);
    if (index < 0)
        return;
    agent.crowdIndex_ = index;
    // The crowd may put the agent at a slightly different point than asked. Taking its position
    // back for both placed_ and the object keeps the next syncIn from seeing a move.
    agent.placed_ = toVec3(crowd_->getAgent(index)->npos);
    placeObject(agent, agent.placed_);
    // A path from before a rebuild, a new mesh or a warp is requested again; it ends if its
    // destination is no longer near the mesh.
    if (agent.hasPath_) {
        const auto target = mesh_->locate(agent.destination_, kSearchHalfExtents);
        agent.hasPath_ = target && requestTarget(agent, *target);
    }
}

void NavigationWorld::leave(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavigationWorld::syncIn(NavMeshAgent& agent) {
    const Vec3 at = surfacePosition(agent);
    const float moved = glm::distance(at, agent.placed_);
    if (agent.crowdIndex_ < 0) {
        if (!agent.joinTried_ || moved > kMovedEpsilon)
            join(agent);
        return;
    }
    // Checked before the early return for unmoved objects, so an agent standing still gets its
    // changed fields too.
    if (agent.steering() != agent.given_) {
        const dtCrowdAgentParams params = takeSteering(agent);
        crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    }
    if (moved <= kMovedEpsilon)
        return;
    if (moved <= kFollowDistance) {
        // The crowd moves its agents over the surface from where they are at the end of its
        // update, which keeps a pushed agent on the mesh.
        dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex_);
        std::copy(&at.x, &at.x + 3, crowdAgent->npos);
        agent.placed_ = at;
        return;
    }
    // Too far to follow: a move of 0.5 m is handled above, one of 3 m ends here. Joining again
    // finds the polygon at the new place and renews the path from there.
    leave(agent);
    join(agent);
}

void NavigationWorld::syncOut(NavMeshAgent& agent, float step) {
    if (agent.crowdIndex_ < 0)
        return;
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    agent.placed_ = toVec3(crowdAgent->npos);
    Transform& t = agent.transform();
    // The vertical part is left out so that agents on a slope turn without tilting.
    const Vec3 flat(crowdAgent->vel[0], 0, crowdAgent->vel[2]);
    Quat rotation = t.rotation();
    if (glm::length(flat) > kTurningSpeed && agent.angularSpeed > 0)
        rotation = rotateTowards(rotation, lookRotation(flat), agent.angularSpeed * step);
    t.setPositionAndRotation(agent.placed_ + Vec3(0, agent.baseOffset, 0), rotation);

    // Resetting the target stops the crowd from steering on; clearing hasPath_ keeps a later join
    // from requesting the finished path again.
    if (agent.hasPath_ &&
        (crowdAgent->targetState == DT_CROWDAGENT_TARGET_FAILED || arrived(agent))) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.hasPath_ = false;
    }
}

bool NavigationWorld::arrived(const NavMeshAgent& agent) const {
    const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex_);
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID)
        return false;
    // A path that cannot reach its target's polygon (an island, or past the search's reach) ends
    // at the nearest point the crowd found, often against a wall or a ledge: steering away from
    // it holds the agent up to its radius short of that end, which is as near as it gets.
    const bool partial = a->corridor.getLastPoly() != a->targetRef;
    const float within =
        std::max(agent.stoppingDistance, partial ? agent.radius : kArrivalTolerance);
    Vec3 at = toVec3(a->npos);
    if (a->ncorners == 0)
        return glm::distance(at, toVec3(a->corridor.getTarget())) <= within;
    // The crowd's next corners: the end is among them when it is near.
    if (!(a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END))
        return false;
    float left = 0;
    for (int i = 0; i < a->ncorners; ++i) {
        const Vec3 corner = toVec3(&a->cornerVerts[i * 3]);
        left += glm::distance(at, corner);
        at = corner;
    }
    return left <= within;
}

bool NavigationWorld::requestTarget(NavMeshAgent& agent, const NavLocation& target) {
    if (!crowd_->requestMoveTarget(agent.crowdIndex_, target.polygon, &target.point.x))
        return false;
    // The point on the mesh, not the one the caller asked for; setDestination compares with it to
    // recognise a repeated target.
    agent.destination_ = target.point;
    return true;
}

bool NavigationWorld::setDestination(NavMeshAgent& agent, Vec3 target) {
    if (!ensureCrowd(agent.radius))
        return false;
    syncIn(agent);
    if (agent.crowdIndex_ < 0)
        return false;
    const auto where = mesh_->locate(target, kSearchHalfExtents);
    if (!where)
        return false;
    // The same end again (a chase of a target that stands still): the path in hand stays.
    if (agent.hasPath_ && glm::distance(where->point, agent.destination_) <= kMovedEpsilon)
        return true;
    if (!requestTarget(agent, *where))
        return false;
    agent.hasPath_ = true;
    return true;
}

void NavigationWorld::resetPath(NavMeshAgent& agent) {
    // An agent outside the crowd has no target there, but hasPath_ still has to go or join would
    // bring the path back.
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->resetMoveTarget(agent.crowdIndex_);
    agent.hasPath_ = false;
}

float NavigationWorld::remainingDistance(const NavMeshAgent& agent) const {
    // Zero stands for having no path as well as for having arrived.
    if (!agent.hasPath_ || agent.crowdIndex_ < 0 || !crowd_)
        return 0;
    const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex_);
    const dtPathCorridor& corridor = a->corridor;
    float points[kMaxStraightPath * 3];
    int count = 0;
    mesh_->query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                    corridor.getPathCount(), points, nullptr, nullptr, &count,
                                    kMaxStraightPath);
    Vec3 at = toVec3(a->npos);
    float length = 0;
    // Starts at the agent itself. If the corners add up to 12 m and stop 5 m short of the
    // destination, the result is 17 m.
    for (int i = 0; i < count; ++i) {
        const Vec3 p = toVec3(&points[i * 3]);
        length += glm::distance(at, p);
        at = p;
    }
    // A path still being planned, or one that cannot reach: the rest as the crow flies.
    return length + glm::distance(at, agent.destination_);
}

// The velocity from the crowd's last update; moves made by other code do not show in it.
Vec3 NavigationWorld::velocity(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0)
        return Vec3(0);
    return toVec3(crowd_->getAgent(agent.crowdIndex_)->vel);
}

bool NavigationWorld::warp(NavMeshAgent& agent, Vec3 position) {
    if (!ensureCrowd(agent.radius))
        return false;
    const auto where = mesh_->locate(position, kSearchHalfExtents);
    if (!where)
        return false;
    leave(agent);
    placeObject(agent, where->point);
    join(agent);
    return agent.crowdIndex_ >= 0;
}

} // namespace nf
