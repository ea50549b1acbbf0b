// Lookups by type walk lists of their type that the scene keeps from the first lookup on: they
// answer as a walk over every component would, in creation order, as components of types seen
// and unseen come, go, change activity and move to the kept scene.
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>
#include <vector>

namespace nf::testing {
namespace {

struct Marked { // an interface that components may also have
    virtual ~Marked() = default;
};
class Base : public Component {};
class Derived : public Base, public Marked {};
class Plain : public Component {};

template <class T> std::vector<const void*> all(const Scene& scene) {
    std::vector<const void*> found;
    for (T* t : scene.findAll<T>())
        found.push_back(t);
    return found;
}
// The items as seen through type T (an interface lies elsewhere in the object than its base).
template <class T, class... U> std::vector<const void*> are(const U&... items) {
    return {static_cast<const void*>(static_cast<const T*>(&items))...};
}

TEST(FindByType, LookupsFollowTheSceneAfterTheFirstOne) {
    Engine engine{platformSetup()};
    Scene& scene = engine.scene();
    GameObject& one = scene.createObject("One");
    GameObject& two = scene.createObject("Two");
    Base& a = one.addComponent<Base>();
    EXPECT_EQ(scene.findFirst<Base>(), &a);
    EXPECT_EQ(scene.findFirst<Marked>(), nullptr);
    EXPECT_EQ(scene.findFirst<Plain>(), nullptr);

    Derived& b = two.addComponent<Derived>(); // a type first met after the lookups began
    EXPECT_EQ(all<Base>(scene), are<Base>(a, b));
    EXPECT_EQ(scene.findFirst<Marked>(), &b);

    Plain& p = one.addComponent<Plain>();
    Derived& c = one.addComponent<Derived>(); // made later, on the object made first
    EXPECT_EQ(all<Base>(scene), are<Base>(a, b, c)) << "in the order they were made";
    EXPECT_EQ(all<Marked>(scene), are<Marked>(b, c));
    EXPECT_EQ(scene.findFirst<Plain>(), &p);

    one.setActive(false);
    EXPECT_EQ(scene.findFirst<Base>(), &b);
    EXPECT_EQ(scene.findFirst<Plain>(), nullptr);

    destroy(&b);
    engine.frame(0.02f);
    EXPECT_EQ(all<Base>(scene), are<Base>());
    EXPECT_EQ(all<Marked>(scene), are<Marked>());

    one.setActive(true);
    EXPECT_EQ(all<Base>(scene), are<Base>(a, c));

    dontDestroyOnLoad(one);
    engine.frame(0.02f);
    EXPECT_EQ(all<Base>(scene), are<Base>());
    EXPECT_EQ(all<Base>(engine.persistentScene()), are<Base>(a, c));
    EXPECT_EQ(findFirst<Marked>(), &c) << "found in the kept scene";

    Derived& d = two.addComponent<Derived>();
    EXPECT_EQ(all<Base>(scene), are<Base>(d));
    EXPECT_EQ(findFirst<Base>(), &a) << "the kept scene first";
}

} // namespace
} // namespace nf::testing
