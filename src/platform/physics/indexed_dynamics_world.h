#pragma once
// Bullet's dynamics world with bodies that leave in constant time. Bullet finds a leaving body
// in its list of moving bodies by a linear search and then swaps it with the last; here each
// body keeps its place in that list (in its third user index), and the swap is the same, so the
// list's order, which the solver follows, is exactly Bullet's.
#include <btBulletDynamicsCommon.h>

namespace nf {

class IndexedDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

private:
    // Notes the body's place if Bullet just put it at the end of the list of moving bodies.
    void notePlace(btRigidBody& body);
};

} // namespace nf
