/*
 * Checks the geometry that colliders give out as world-space triangles, and that the physics world
 * agrees with it. Triangle lists are tested for winding, counts and positions, and rays are cast
 * at terrain and meshes to compare heights. Other tests settle which colliders count as static
 * geometry and load a scene from JSON, where a body must come to rest on terrain that is referred
 * to by name.
 */
#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

using StaticGeometryTest = PhysicsTest;

// Every triangle faces away from `inside` (a point within a convex solid).
void expectOutwardWinding(const std::vector<Vec3>& v, const std::vector<int>& idx, Vec3 inside) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(idx.size() % 3, 0u);
    for (size_t i = 0; i < idx.size(); i += 3) {
        // Checked access makes an index outside the vertex list throw instead of reading stray
        // memory.
        const Vec3 a = v.at(static_cast<size_t>(idx[i]));
        const Vec3 b = v.at(static_cast<size_t>(idx[i + 1]));
        const Vec3 c = v.at(static_cast<size_t>(idx[i + 2]));
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the area, so zero means a degenerate triangle. In a convex solid the
        // vector from an inner point to the triangle's centre must lie on that same side.
        const Vec3 normal = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(normal), 0) << "triangle " << i / 3 << " has no area";
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), 0) << "triangle " << i / 3;
    }
}

TEST_F(StaticGeometryTest, SolidShapesGiveClosedOutwardWorldTriangles) {
    GameObject& crate = object("Crate", {5, 1, 0});
    crate.transform().setEulerAngles({0, 30, 0});
    crate.transform().setLocalScale({2, 1, 1});
    auto& box = crate.addComponent<BoxCollider>();
    // The centre is given in local space. The object's y of 1 plus 0.5 gives 1.5, and turning
    // about the y axis leaves it there.
    box.center = {0, 0.5f, 0};
    auto& capsule = object("Pillar", {-5, 0, 0}).addComponent<CapsuleCollider>();
    capsule.direction = 0;
    auto& ball = object("Ball", {0, 0, 5}).addComponent<SphereCollider>();

    std::vector<Vec3> vertices{Vec3(99)}; // earlier contents stay
    std::vector<int> indices{0, 0, 0};
    box.appendWorldTriangles(vertices, indices);
    // A box has 12 triangles, which is 36 indices, added after the 3 already present.
    EXPECT_EQ(indices.size(), 3u + 36u);
    EXPECT_EQ(vertices[0], Vec3(99));
    for (size_t i = 1; i < vertices.size(); ++i)
        EXPECT_NEAR(glm::distance(vertices[i], Vec3(5, 1.5f, 0)), glm::length(Vec3(1, 0.5f, 0.5f)),
                    1e-4f)
            << "corners of a 2 x 1 x 1 box around the moved centre";
    // The appended indices are checked against the whole vertex list, so they must be offset by
    // the vertex that was there before. Without that, triangles would use the corner at 99 and
    // lose their shape.
    expectOutwardWinding(vertices, std::vector<int>(indices.begin() + 3, indices.end()),
                         {5, 1.5f, 0});

    for (Collider* round : std::initializer_list<Collider*>{&capsule, &ball}) {
        std::vector<Vec3> v;
        std::vector<int> idx;
        round->appendWorldTriangles(v, idx);
        expectOutwardWinding(v, idx, round->transform().position());
    }
}

TEST_F(StaticGeometryTest, TerrainTrianglesFaceUpAndFollowTheHeights) {
    HeightFieldRecipe recipe;
    recipe.origin = {-10, 0, -10};
    recipe.size = {20, 20};
    recipe.cellSize = 2;
    recipe.hills = {{{0, 0}, 8, 4}};
    auto field = std::make_shared<HeightField>(makeHeightField(recipe));
    auto& terrain = object("Ground", {0, 1, 0}).addComponent<TerrainCollider>();
    terrain.heightField = field;
    std::vector<Vec3> v;
    std::vector<int> idx;
    terrain.appendWorldTriangles(v, idx);
    // 20 units in cells of 2 make 10 cells a side, hence 11 grid points a side. Each cell gives
    // two triangles, or 6 indices.
    EXPECT_EQ(v.size(), 11u * 11u);
    EXPECT_EQ(idx.size(), 10u * 10u * 6u);
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vec3 a = v[static_cast<size_t>(idx[i])], b = v[static_cast<size_t>(idx[i + 1])],
                   c = v[static_cast<size_t>(idx[i + 2])];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0);
    }
    // Vertex 60 is grid point (5, 5), at x = z = -10 + 5 * 2 = 0. The object's own height of 1 is
    // added to the sampled one.
    EXPECT_NEAR(v[5 * 11 + 5].y, 1 + field->sample(5, 5), 1e-5f);

    // What the triangles say is what rays meet: at a grid point the two agree exactly.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 50, 0}, {0, -1, 0}, kInfiniteDistance, kAllLayers, hit));
    EXPECT_NEAR(50 - hit.distance, v[5 * 11 + 5].y, 1e-3f);
}

TEST_F(StaticGeometryTest, StaticGeometryIsWhatNeitherPhysicsNorTriggersMove) {
    auto& wall = box("Wall", {0, 0, 0});
    auto& zone = box("Zone", {0, 0, 0});
    zone.isTrigger = true;
    GameObject& lift = object("Lift", {0, 0, 0});
    body(lift).isKinematic = true;
    auto& liftFloor = object("Floor", {0, 0, 0}, &lift.transform()).addComponent<BoxCollider>();
    GameObject& crate = object("Crate", {0, 0, 0});
    body(crate);
    auto& crateShape = crate.addComponent<BoxCollider>();
    // A solid collider counts as static geometry when it has no body or its body is kinematic. A
    // trigger does not count, and neither does a collider that a dynamic body moves.
    EXPECT_TRUE(wall.isStaticGeometry());
    EXPECT_FALSE(zone.isStaticGeometry());
    EXPECT_TRUE(liftFloor.isStaticGeometry());
    EXPECT_FALSE(crateShape.isStaticGeometry());
    // Wall, Zone, Floor and Crate have colliders; Lift itself has only a body.
    EXPECT_EQ(engine.scene().findAll<Collider>().size(), 4u);
}

TEST_F(StaticGeometryTest, MeshColliderCollidesWithItsTrianglesOrAsset) {
    // A ramp: one quad rising along z.
    const std::vector<Vec3> ramp{{-1, 0, 0}, {1, 0, 0}, {-1, 2, 2}, {1, 2, 2}};
    const std::vector<int> quad{0, 2, 1, 1, 2, 3, 7, 0, 1}; // the last triangle is out of range
    auto& listed = object("Listed", {0, 0, 0}).addComponent<MeshCollider>();
    listed.vertices = ramp;
    listed.triangles = quad;
    // The same triangles are supplied a second way, through a shared mesh instead of the
    // component's own lists, and both must collide alike.
    auto asset = std::make_shared<TriangleMesh>(TriangleMesh{ramp, quad});
    auto& named = object("Named", {10, 0, 0}).addComponent<MeshCollider>();
    named.mesh = asset;
    for (float x : {0.0f, 10.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast({x, 5, 1}, {0, -1, 0}, kInfiniteDistance, kAllLayers, hit));
        // The ramp rises 2 over a depth of 2, so at z = 1 its height is 1, and a ray from y = 5
        // travels 4. It comes down on the edge shared by the two triangles, which must leave no
        // gap.
        EXPECT_NEAR(hit.distance, 4, 1e-4f);
    }
    std::vector<Vec3> v;
    std::vector<int> idx;
    listed.appendWorldTriangles(v, idx);
    EXPECT_EQ(idx.size(), 6u) << "the broken triangle is dropped";
}

TEST_F(StaticGeometryTest, SceneFilesPlaceBodiesAndNamedTerrain) {
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({
        "assets": {"heightFields": {"PhysicsTestHill": {"origin": [-20, 0, -20],
            "size": [40, 40], "cellSize": 2, "baseHeight": 1}}},
        "objects": [
            {"name": "Ground", "components": [{"type": "TerrainCollider",
                                               "heightField": "PhysicsTestHill"}]},
            {"name": "Crate", "position": [0, 3, 0],
             "components": [{"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 0]},
                            {"type": "Rigidbody", "mass": 5, "drag": 0.1, "angularDrag": 0.2,
                             "useGravity": true, "isKinematic": false,
                             "freezeRotationX": true, "freezeRotationY": true,
                             "freezeRotationZ": true}]}
        ]})"),
                  "physics_test.json");
    // 100 ticks are 2 s, enough for the 1.5 unit drop. The ground is at y = 1 and the crate is 1
    // high with its rotation frozen, so its centre rests at 1.5.
    ticks(100);
    EXPECT_NEAR(engine.scene().find("Crate")->transform().position().y, 1.5f, 0.05f)
        << "fell onto the named ground";
    EXPECT_EQ(engine.scene().find("Crate")->getComponent<Rigidbody>()->mass, 5);
}

} // namespace
} // namespace nf::testing
