/*
 * Checks that the world values a Transform caches stay equal to the product of local matrices up
 * its parent chain, and that its change stamp tells a reader when they may have moved. Tests build
 * small hierarchies, change a transform through its setters or by reparenting, then compare stamps
 * taken before and after. Matrices are held against uncachedWorld, which uses only local values
 * and parent links, so a stale cache cannot hide in the expected result.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace nf {
namespace {

// The world matrix worked out from scratch, walking up the parents, as the cache must match.
Mat4 uncachedWorld(const Transform& t) {
    // Applied to a point from right to left: scale first, then rotation, then translation. Another
    // order would give different matrices as soon as a rotation or scale is present.
    const Mat4 local = glm::translate(Mat4(1), t.localPosition()) *
                       glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1), t.localScale());
    // The parent's matrix goes on the left, because local values are expressed in the parent's
    // space. A root ends the recursion with its local matrix alone.
    return t.parent() ? uncachedWorld(*t.parent()) * local : local;
}

void expectSameMatrix(const Mat4& a, const Mat4& b) {
    // GLM indexes a matrix by column first, so a[3] is the translation column. The tolerance
    // leaves room for rounding, as the two sides may multiply in a different way.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << ", row " << r;
}

class TransformTest : public ::testing::Test {
protected:
    // The scene owns the object; the returned reference is good only while that object lives.
    Transform& make(const std::string& name, Transform* parent = nullptr) {
        return engine.scene().createObject(name, parent).transform();
    }
    Engine engine{platformSetup()};
};

TEST_F(TransformTest, EverySetterBumpsTheStampOfItselfAndAllBelowIt) {
    Transform& root = make("Car");
    Transform& seat = make("Seat", &root);
    Transform& driver = make("Driver", &seat);
    Transform& other = make("Tree");
    // The setters run later, in this order and on the same root, so their effects pile up. A new
    // entry has to work from whatever state the earlier ones leave.
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"setLocalPosition",
         [&] {
             root.setLocalPosition({1, 2, 3});
         }},
        {"setLocalRotation",
         [&] {
             root.setLocalRotation(eulerToQuat({0, 30, 0}));
         }},
        {"setLocalScale", [&] { root.setLocalScale(Vec3(2)); }},
        {"setLocalEulerAngles",
         [&] {
             root.setLocalEulerAngles({10, 0, 0});
         }},
        {"setPosition",
         [&] {
             root.setPosition({4, 0, 0});
         }},
        {"setRotation",
         [&] {
             root.setRotation(eulerToQuat({0, 0, 45}));
         }},
        {"setPositionAndRotation",
         [&] {
             root.setPositionAndRotation({0, 1, 0}, {1, 0, 0, 0});
         }},
        {"translate",
         [&] {
             root.translate({0, 0, 1});
         }},
        {"rotate about an axis", [&] { root.rotate(kUp, 15); }},
        {"rotate by angles", [&] { root.rotate(Vec3(0, 5, 0)); }},
        {"lookAt",
         [&] {
             root.lookAt({5, 5, 5});
         }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        // Stamps are taken afresh for each setter, so a bump from an earlier one cannot cover for
        // a setter that makes none.
        const auto rootBefore = root.changeStamp(), driverBefore = driver.changeStamp();
        const auto otherBefore = other.changeStamp();
        set();
        // Only a difference is asked for, not a larger value or a step of one.
        EXPECT_NE(root.changeStamp(), rootBefore);
        EXPECT_NE(driver.changeStamp(), driverBefore) << "a grandchild inherits the change";
        EXPECT_EQ(other.changeStamp(), otherBefore) << "an unrelated object keeps its stamp";
        // Reading the matrix in every round also means the next setter meets a cache that has just
        // been used, where a missed invalidation would show.
        expectSameMatrix(driver.localToWorldMatrix(), uncachedWorld(driver));
    }
}

TEST_F(TransformTest, ReadingWorldValuesLeavesTheStampAlone) {
    Transform& root = make("Car");
    Transform& wheel = make("Wheel", &root);
    // World reads may fill the cache, but if that changed the stamp, a reader would take its own
    // reading for a movement.
    const auto stamp = wheel.changeStamp();
    (void)wheel.position();
    (void)wheel.localToWorldMatrix();
    EXPECT_EQ(wheel.changeStamp(), stamp);
}

TEST_F(TransformTest, AChildMovedTwiceBetweenReadsStillShowsTheChange) {
    // The second change finds the child already marked; it must still look changed to someone
    // who read its stamp before either.
    Transform& root = make("Car");
    Transform& wheel = make("Wheel", &root);
    const auto seen = wheel.changeStamp();
    root.setLocalPosition({1, 0, 0});
    root.setLocalPosition({2, 0, 0});
    // The stamp is compared before any world value is read, so both changes reach it without a
    // refresh in between.
    EXPECT_NE(wheel.changeStamp(), seen);
    EXPECT_NEAR(wheel.position().x, 2, 1e-6f);
}

TEST_F(TransformTest, CachedWorldValuesFollowReparenting) {
    Transform& a = make("A");
    a.setPositionAndRotation({10, 0, 0}, eulerToQuat({0, 90, 0}));
    a.setLocalScale(Vec3(2));
    Transform& b = make("B");
    b.setPosition({0, 5, 0});
    Transform& child = make("Child", &a);
    child.setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is doubled by A's scale and turned about the y axis, so the child sits 2
    // units from A at height 0.
    const Vec3 world = child.position();
    (void)child.localToWorldMatrix(); // warm the cache under A

    const auto seen = child.changeStamp();
    // With true the world place is kept and the local values are worked out anew: B stands at
    // height 5, so the child's local y becomes -5.
    child.setParent(&b, true);
    EXPECT_NE(child.changeStamp(), seen);
    EXPECT_NEAR(glm::distance(child.position(), world), 0, 1e-5f) << "kept its world place";
    // B has no scale of its own, so the 2 inherited from A must now be in the child's local scale.
    EXPECT_NEAR(glm::distance(child.lossyScale(), Vec3(2)), 0, 1e-5f);
    expectSameMatrix(child.localToWorldMatrix(), uncachedWorld(child));

    // B rises from 5 to 6, which must lift the child from height 0 to 1. Moving A afterwards must
    // change nothing, or the child would still be tied to its old parent.
    b.setPosition({0, 6, 0});
    EXPECT_NEAR(child.position().y, world.y + 1, 1e-5f) << "now moves with B";
    a.setPosition({0, 0, 0});
    EXPECT_NEAR(child.position().y, world.y + 1, 1e-5f) << "and no longer with A";
    expectSameMatrix(child.localToWorldMatrix(), uncachedWorld(child));

    // With false the local values stay and the world place may jump; without a parent the two are
    // the same.
    child.setParent(nullptr, false);
    expectSameMatrix(child.localToWorldMatrix(), uncachedWorld(child));
    // An exact comparison without tolerance, so a root has to report its local rotation unchanged,
    // not one recovered from a matrix.
    EXPECT_EQ(child.rotation(), child.localRotation());
}

} // namespace
} // namespace nf
