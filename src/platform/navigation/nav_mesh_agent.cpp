/*
 * Ties each agent to the NavigationWorld of its scene: the world is looked up when the component
 * is enabled and dropped when it is disabled, and in between the calls here are handed on to it.
 * Without a world, requests return false and readings return zero.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/navigation_world.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"

namespace nf {

NF_COMPONENT(NavMeshAgent) {
    t.field("speed", &NavMeshAgent::speed);
    t.field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.field("acceleration", &NavMeshAgent::acceleration);
    t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.field("radius", &NavMeshAgent::radius);
    t.field("height", &NavMeshAgent::height);
    t.field("baseOffset", &NavMeshAgent::baseOffset);
    t.field("isStopped", &NavMeshAgent::isStopped);
    t.method("resetPath", &NavMeshAgent::resetPath);
}

void NavMeshAgent::onEnable() {
    world_ = &gameObject().scene().system<NavigationWorld>();
    world_->addAgent(*this);
}

void NavMeshAgent::onDisable() {
    if (world_)
        world_->removeAgent(*this);
    world_ = nullptr;
}

NavMeshAgent::Steering NavMeshAgent::steering() const {
    // A stopped agent differs only in its speed of 0, so stopping reads as a change of steering
    // values and leaves the path untouched.
    return {radius, height, isStopped ? 0 : speed, acceleration};
}

bool NavMeshAgent::setDestination(Vec3 target) {
    return world_ && world_->setDestination(*this, target);
}

void NavMeshAgent::resetPath() {
    if (world_)
        world_->resetPath(*this);
    // Cleared here too, so that hasPath() is false even without a world.
    hasPath_ = false;
}

float NavMeshAgent::remainingDistance() const {
    return world_ ? world_->remainingDistance(*this) : 0;
}

Vec3 NavMeshAgent::velocity() const {
    return world_ ? world_->velocity(*this) : Vec3(0);
}

bool NavMeshAgent::warp(Vec3 position) {
    return world_ && world_->warp(*this, position);
}

} // namespace nf
