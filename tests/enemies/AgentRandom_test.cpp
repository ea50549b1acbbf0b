#include "enemies/FloatingHealthBar.h"
#include "enemy_scene.h"
#include "platform/render/camera.h"

#include <algorithm>

namespace enemy_test {
namespace {

using RandomPointsTest = EnemyScene;

TEST_F(RandomPointsTest, EveryPointLiesOnTheWalkableGroundEvenFromATripleAcrossTwoTriangles) {
    // Two triangles far apart: the triple (1, 2, 3) of the index list joins them, and points
    // between them would hang over nothing; only the ground under the first triangle is
    // walkable here, so the point is kept on the mesh.
    nf::NavMeshTriangulation twoIslands;
    twoIslands.vertices = {{-5, 0, -5},   {5, 0, -5},    {0, 0, 5},
                           {500, 0, 500}, {510, 0, 500}, {505, 0, 510}};
    twoIslands.indices = {0, 1, 2, 3, 4, 5};
    AgentRandom& random = points();
    frames(1);
    random.setTriangulation(twoIslands);
    for (int i = 0; i < 300; ++i) {
        const nf::Vec3 p = random.getRandomPos();
        ASSERT_LE(std::abs(p.x), kGroundHalf) << "draw " << i;
        ASSERT_LE(std::abs(p.z), kGroundHalf) << "draw " << i;
    }
}

// A house too tall to climb: its roof is walkable, and so is the floor of the closed room its
// six faces make, but no walk from the ground reaches either.
TEST_F(RandomPointsTest, NoPointLiesOnARoofOrInARoomTheGroundCannotReach) {
    object("House", {30, 5, 30}).addComponent<nf::BoxCollider>().size = {20, 10, 20};
    AgentRandom& random = points();
    const auto& mesh = nav().triangulation().vertices;
    ASSERT_TRUE(std::any_of(mesh.begin(), mesh.end(), [](nf::Vec3 v) { return v.y > 9; }))
        << "the roof is walkable";
    for (int i = 0; i < 500; ++i) {
        const nf::Vec3 p = random.getRandomPos();
        ASSERT_LT(p.y, 1) << "draw " << i << " on the roof";
        ASSERT_FALSE(p.x > 20 && p.x < 40 && p.z > 20 && p.z < 40) << "draw " << i << " inside";
    }
}

TEST_F(RandomPointsTest, WithoutAMeshThePointIsTheComponentsOwnPlace) {
    AgentRandom& random = points();
    random.transform().setPosition({3, 0, 4});
    random.setTriangulation({});
    EXPECT_EQ(random.getRandomPos(), nf::Vec3(3, 0, 4));
}

TEST_F(RandomPointsTest, TheFloatingBarFacesTheCameraAndShrinksTowardsItsLeftEnd) {
    nf::GameObject& eye = object("Eye", {0, 5, -10});
    eye.addComponent<nf::Camera>();
    eye.transform().setEulerAngles({20, 30, 0});
    nf::GameObject& bar = object("Bar", {0, 2, 0});
    nf::GameObject& fillShape = object("Fill", {0, 2, 0}, &bar);
    auto& fill = fillShape.addComponent<nf::Image>();
    auto& floating = bar.addComponent<FloatingHealthBar>();
    floating.fill = &fill;
    floating.fillShape = &fillShape;
    floating.length = 2;
    fill.setFillAmount(0.25f);
    frames(1);
    EXPECT_LT(glm::distance(bar.transform().eulerAngles(), nf::Vec3(20, 30, 0)), 0.01f);
    EXPECT_FLOAT_EQ(fillShape.transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(fillShape.transform().localPosition().x, -0.75f) << "the right end goes";
}

} // namespace
} // namespace enemy_test
