/*
 * Turns Bullet's contact points into enter and exit events for pairs of colliders and delivers
 * them to components. Collecting compares the current pairs with im.touching, the pairs of the
 * previous collection sorted by key, and then replaces that list. A collider that leaves has its
 * pairs taken out of the list as exits. Delivery is a separate pass that looks the colliders up
 * again for each event, since handlers may remove what later events refer to.
 */
#include "platform/physics/contact_events.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace nf {
namespace {

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// One contact point of a pair, with the lower collider id in a. The point lies in Bullet's
// manifold, so a Touch is of use only while collecting.
struct Touch {
    PairKey key;
    ColliderProxy* a;
    ColliderProxy* b;
    const btManifoldPoint* point;
    bool aIsFirst; // a is the manifold's first body
};

Vec3 velocityBefore(const ColliderProxy& p) {
    // A collider without a body counts as standing still.
    return p.body ? toVec3(p.body->velocityBeforeStep) : Vec3(0);
}

Ref<Rigidbody> bodyOf(const ColliderProxy& p) {
    return p.body ? Ref<Rigidbody>(p.body->rigidbody) : Ref<Rigidbody>();
}

// The components that hear about a collider's contacts: those of its object, and those of its
// body's object when that is another one. Taken before any handler runs, as handlers may add
// or remove components.
std::vector<Ref<Component>> receivers(const Collider& collider, Rigidbody* body) {
    std::vector<Ref<Component>> found;
    for (const auto& c : collider.gameObject().components())
        found.emplace_back(c.get());
    // Skipped when the body sits on the collider's own object, whose components would otherwise
    // hear each contact twice.
    if (body && &body->gameObject() != &collider.gameObject())
        for (const auto& c : body->gameObject().components())
            found.emplace_back(c.get());
    return found;
}

template <class Call> void tell(const Collider& collider, Rigidbody* body, Call call) {
    // Tested again before each call, because the handler before it may have removed this component
    // or begun unloading its scene.
    for (const Ref<Component>& ref : receivers(collider, body))
        if (Component* c = ref.get(); c && c->listed() && !c->gameObject().scene().unloading())
            call(*c);
}

// Leaves point and normal at their defaults, as there is no contact any more. Both proxies must
// still exist.
ContactEvent exitOf(const TouchingPair& pair) {
    ContactEvent e;
    e.exit = true;
    e.a = pair.a->collider;
    e.b = pair.b->collider;
    e.bodyA = bodyOf(*pair.a);
    e.bodyB = bodyOf(*pair.b);
    e.trigger = pair.a->collider->isTrigger || pair.b->collider->isTrigger;
    e.velocityA = velocityBefore(*pair.a);
    e.velocityB = velocityBefore(*pair.b);
    return e;
}

bool keyLess(const TouchingPair& x, const TouchingPair& y) {
    return x.key < y.key;
}

} // namespace

std::vector<ContactEvent> collectContactEvents(PhysicsWorld::Impl& im) {
    std::vector<Touch> touches;
    const int manifolds = im.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* a = colliderAt(m->getBody0(), pt.m_partId0, pt.m_index0);
            ColliderProxy* b = colliderAt(m->getBody1(), pt.m_partId1, pt.m_index1);
            if (!a || !b || a == b)
                continue;
            // Ordering by id gives a pair the same key whichever body Bullet lists first: ids 7
            // and 3 become {3, 7}, with false noting the swap for the normal's sign.
            if (a->id > b->id)
                touches.push_back({{b->id, a->id}, b, a, &pt, false});
            else
                touches.push_back({{a->id, b->id}, a, b, &pt, true});
        }
    }
    // Within a pair the deepest point comes first, as penetration is a negative distance: -0.03
    // sorts before 0.01. unique then keeps just that one.
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        if (x.key != y.key)
            return x.key < y.key;
        return x.point->getDistance() < y.point->getDistance();
    });
    touches.erase(std::unique(touches.begin(), touches.end(),
                              [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                  touches.end());

    std::vector<TouchingPair> now;
    now.reserve(touches.size());
    for (const Touch& t : touches)
        now.push_back({t.key, t.a, t.b});
    std::vector<ContactEvent> events;
    // The counts drop for all old pairs and rise for all current ones, so a lasting pair comes out
    // even. takeTouchingPairs relies on them to return early.
    for (const TouchingPair& was : im.touching) {
        --was.a->touchingPairs;
        --was.b->touchingPairs;
        if (!std::binary_search(now.begin(), now.end(), was, keyLess))
            events.push_back(exitOf(was));
    }
    for (const TouchingPair& is : now) {
        ++is.a->touchingPairs;
        ++is.b->touchingPairs;
    }
    for (const Touch& t : touches) {
        // A pair that touched before gives no new event. The key alone is enough for the search,
        // since keyLess reads nothing else.
        if (std::binary_search(im.touching.begin(), im.touching.end(), TouchingPair{t.key},
                               keyLess))
            continue;
        const btManifoldPoint& pt = *t.point;
        ContactEvent e;
        e.a = t.a->collider;
        e.b = t.b->collider;
        e.bodyA = bodyOf(*t.a);
        e.bodyB = bodyOf(*t.b);
        e.trigger = t.a->collider->isTrigger || t.b->collider->isTrigger;
        e.point = toVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from the manifold's second body to its first.
        e.normalTowardsA = toVec3(t.aIsFirst ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
        e.velocityA = velocityBefore(*t.a);
        e.velocityB = velocityBefore(*t.b);
        events.push_back(std::move(e));
    }
    // Replaced only now, because the loop above needs the old pairs to recognise new ones.
    im.touching = std::move(now);
    return events;
}

std::vector<ContactEvent> takeTouchingPairs(PhysicsWorld::Impl& im, ColliderProxy& leaving) {
    std::vector<ContactEvent> exits;
    if (leaving.touchingPairs == 0)
        return exits;
    // Removal keeps the order of the remaining pairs, so the list stays sorted for the binary
    // searches.
    std::erase_if(im.touching, [&](const TouchingPair& pair) {
        if (pair.a != &leaving && pair.b != &leaving)
            return false;
        --pair.a->touchingPairs;
        --pair.b->touchingPairs;
        exits.push_back(exitOf(pair));
        return true;
    });
    return exits;
}

void dispatchContactEvents(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // If either collider is gone, neither side hears of the event.
        if (!a || !b)
            continue;
        // One trigger in the pair is enough to make it a trigger event for both sides, and no
        // Collision is passed.
        if (e.trigger) {
            const auto heard = [&](Collider& other) {
                return [&, exit = e.exit](Component& c) {
                    exit ? c.onTriggerExit(other) : c.onTriggerEnter(other);
                };
            };
            tell(*a, e.bodyA.get(), heard(*b));
            tell(*b, e.bodyB.get(), heard(*a));
            continue;
        }
        const auto heard = [exit = e.exit](const Collision& collision) {
            return [&collision, exit](Component& c) {
                exit ? c.onCollisionExit(collision) : c.onCollisionEnter(collision);
            };
        };
        // Each side gets the contact from its own view: if A moves at 3 m/s into resting B, A is
        // told 3 and B -3, with opposite normals.
        const Collision forA{b,       &b->gameObject(), e.bodyB.get(),
                             e.point, e.normalTowardsA, e.velocityA - e.velocityB};
        tell(*a, e.bodyA.get(), heard(forA));
        const Collision forB{a,       &a->gameObject(),  e.bodyA.get(),
                             e.point, -e.normalTowardsA, e.velocityB - e.velocityA};
        tell(*b, e.bodyB.get(), heard(forB));
    }
}

} // namespace nf
