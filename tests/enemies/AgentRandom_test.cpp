#include "enemies/FloatingHealthBar.h"
#include "enemy_scene.h"
#include "platform/render/camera.h"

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
