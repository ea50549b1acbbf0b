#pragma once
// A walker on the scene's navigation mesh. Given a destination it plans a path and, on every
// physics tick, moves its object along it, steering around other agents, staying on the mesh
// and turning to face where it goes. Moving the object by other code moves the agent with it:
// a small push is followed over the surface, a jump puts it on the mesh point nearest to where
// it landed, and any destination it had is planned again from there.
// Only agents on active objects, enabled, take part.
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace nf {

class NavigationWorld;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;         // [Units: m/s] [Limit: >= 0] top speed along the path
    float angularSpeed = 120;   // [Units: degrees/s] [Limit: >= 0] turn rate towards the motion
    float acceleration = 8;     // [Units: m/s^2] [Limit: > 0] speeding up and braking
    float stoppingDistance = 0; // [Units: m] [Limit: >= 0] the path ends this far from its end
    float radius = 0.5f;        // [Units: m] [Limit: > 0] room kept from other agents
    float height = 2;           // [Units: m] [Limit: > 0]
    float baseOffset = 0;       // [Units: m] height of the object's origin above the surface
    bool isStopped = false;     // brakes to a stand and waits, keeping its path

    // Plans a path to the mesh point nearest `target` (see NavigationWorld::kSearchHalfExtents).
    // False, with the path as it was, when the scene has no mesh, the agent is off it, or no
    // mesh lies near `target`.
    bool setDestination(Vec3 target);
    // From a successful setDestination until the agent arrives (within stoppingDistance of the
    // end, or, when the target cannot be reached, within its radius of the nearest point the
    // mesh allows), the path is reset, or no path can be found.
    bool hasPath() const { return hasPath_; }
    void resetPath();
    // The mesh point the path leads to (the last one set).
    Vec3 destination() const { return destination_; }
    // [Units: m] along the path to its end; 0 without a path.
    float remainingDistance() const;
    // [Units: m/s]
    Vec3 velocity() const;
    // Puts the agent at the mesh point nearest `position` at once; false (and the agent left
    // where it was) when no mesh lies near it.
    bool warp(Vec3 position);
    // Placed on the mesh: false before the mesh exists, or while the object is off it.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationWorld;
    // The steering values last given to the crowd, to notice field changes.
    struct Steering {
        float radius = 0, height = 0, speed = 0, acceleration = 0;
        bool operator==(const Steering&) const = default;
    };
    Steering steering() const;

    NavigationWorld* world_ = nullptr;
    size_t slot_ = 0; // place in its world's agent list
    int crowdIndex_ = -1;
    bool hasPath_ = false;
    Vec3 destination_{0};
    Vec3 placed_{0};         // [Units: m] the surface point where the object was last put
    bool joinTried_ = false; // placing it was tried since the crowd was made
    Steering given_;
};

} // namespace nf
