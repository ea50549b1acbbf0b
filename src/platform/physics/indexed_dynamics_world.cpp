/*
 * Lets a leaving body be found by the index noted on it when it was added. Adding hands over to
 * Bullet first and then notes the place; removal checks the note against the list before relying
 * on it, and searches when the two disagree.
 */
#include "platform/physics/indexed_dynamics_world.h"

namespace nf {
namespace {
constexpr int kNotListed = -1; // static bodies are not in the list of moving bodies
} // namespace

void IndexedDynamicsWorld::notePlace(btRigidBody& body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    body.setUserIndex3(last >= 0 && m_nonStaticRigidBodies[last] == &body ? last : kNotListed);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    notePlace(*body);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    notePlace(*body);
}

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* body) {
    const int place = body->getUserIndex3();
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (place >= 0 && place <= last && m_nonStaticRigidBodies[place] == body) {
        m_nonStaticRigidBodies.swap(place, last);
        m_nonStaticRigidBodies.pop_back();
        // With three bodies listed, removing the one at 0 moves the one from 2 there, so its note
        // must change from 2 to 0.
        if (place < last)
            m_nonStaticRigidBodies[place]->setUserIndex3(place);
    } else {
        m_nonStaticRigidBodies.remove(body); // not listed, or listed by someone else's call
    }
    body->setUserIndex3(kNotListed);
    btCollisionWorld::removeCollisionObject(body);
}

} // namespace nf
