/*
 * Checks the built-in shapes as geometry and as named, shared meshes. A table of expected counts,
 * bounds and radii drives one parameterised test that also walks the triangles for winding and
 * normals. Further tests pin down which way the flat shapes face, how exact the sphere's normals
 * are, and what a lookup by name returns, including the simpler forms that round shapes carry.
 */
#include "platform/render/mesh_assets.h"
#include "platform/render/primitive_meshes.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

struct PrimitiveCase {
    const char* name;
    size_t vertices;
    size_t indices;
    Vec3 min, max;
    float radius; // to the farthest vertex from the middle of the bounds
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasItsSizeCountsAndOutwardFacingUnitNormals) {
    const PrimitiveCase& c = GetParam();
    const auto kind = primitiveByName(c.name);
    ASSERT_TRUE(kind) << c.name;
    const Mesh mesh = makePrimitive(*kind);
    EXPECT_EQ(mesh.name(), c.name);
    EXPECT_EQ(mesh.vertices().size(), c.vertices);
    EXPECT_EQ(mesh.indices().size(), c.indices);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds().min[axis], c.min[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(mesh.bounds().max[axis], c.max[axis], 1e-5f) << "axis " << axis;
    }
    // The radius is measured from the middle of the bounds: for the box it is half the diagonal of
    // a unit cube, sqrt(3) / 2 = 0.866.
    EXPECT_NEAR(mesh.boundingRadius(), c.radius, 1e-4f);

    for (const Vertex& v : mesh.vertices())
        ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
    // The flat shapes lie in a plane through the origin, so their normals are at right angles to
    // every position and the outward test below would give 0.
    const bool closed = std::string(c.name) != "plane" && std::string(c.name) != "quad";
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        // Has to come before the lookups below: a bad index ends the test here instead of reading
        // past the vertices.
        ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), mesh.vertices().size());
        const Vertex &a = mesh.vertices()[idx[i]], &b = mesh.vertices()[idx[i + 1]],
                     &cc = mesh.vertices()[idx[i + 2]];
        // Left unnormalised, as only the sign of the dot product matters. A triangle without area
        // gives a zero vector and fails too.
        const Vec3 face = glm::cross(b.position - a.position, cc.position - a.position);
        // The winding the GL renderer culls by: the face normal agrees with the vertex normals.
        ASSERT_GT(glm::dot(face, a.normal + b.normal + cc.normal), 0) << "triangle " << i / 3;
        // Normals of closed shapes point away from their middle.
        if (closed) {
            // Works because the closed shapes are centred on the origin, so a position is also the
            // direction away from the middle.
            ASSERT_GT(glm::dot(a.normal, a.position), 0) << "vertex " << idx[i];
        }
    }
}

// The box has 4 vertices for each of 6 faces, 24, as corners cannot share a normal, and 6 * 2 * 3
// = 36 indices. The plane's 121 vertices are an 11 x 11 grid, giving 10 * 10 * 6 = 600 indices.
// The shape's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(
        PrimitiveCase{"box", 24, 36, Vec3(-0.5f), Vec3(0.5f), 0.8660254f},
        PrimitiveCase{"sphere", 425, 2160, Vec3(-0.5f), Vec3(0.5f), 0.5f},
        PrimitiveCase{"capsule", 450, 2304, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), 1.0f},
        PrimitiveCase{"cylinder", 102, 288, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f),
                      1.1180340f},
        PrimitiveCase{"plane", 121, 600, Vec3(-5, 0, -5), Vec3(5, 0, 5), 7.0710678f},
        PrimitiveCase{"quad", 4, 6, Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0), 0.7071068f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshes, PlaneFacesUpAndQuadFacesACameraLookingForward) {
    const Mesh plane = makePrimitive(PrimitiveKind::Plane);
    for (const Vertex& v : plane.vertices())
        EXPECT_EQ(v.normal, kUp);
    const Mesh quad = makePrimitive(PrimitiveKind::Quad);
    for (const Vertex& v : quad.vertices())
        EXPECT_EQ(v.normal, -kForward);
}

// Stricter than the outward check above: the cosine between the normal and the radius must be 1
// within 0.001, not merely positive.
TEST(PrimitiveMeshes, SphereNormalsPointFromItsCentre) {
    const Mesh sphere = makePrimitive(PrimitiveKind::Sphere);
    for (const Vertex& v : sphere.vertices())
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1, 1e-3f);
}

TEST(MeshNames, RoundShapesCarrySimplerFormsOfTheSameSizeFlatOnesNone) {
    for (const char* name : {"sphere", "capsule", "cylinder"}) {
        const auto mesh = findMesh(name);
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->simplerForms().size(), 2u) << name;
        // Each form is compared with the one before it, starting from the full mesh, so triangles
        // must fall and error must rise at every step. Bounds are compared with the full mesh
        // instead, so that small shifts cannot add up.
        const Mesh* before = mesh.get();
        for (const auto& form : mesh->simplerForms()) {
            EXPECT_LT(form->indices().size(), before->indices().size()) << name;
            EXPECT_GT(form->formError(), before->formError()) << name;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(form->bounds().min[axis], mesh->bounds().min[axis], 1e-5f) << name;
                EXPECT_NEAR(form->bounds().max[axis], mesh->bounds().max[axis], 1e-5f) << name;
            }
            before = form.get();
        }
    }
    for (const char* name : {"box", "plane", "quad"})
        EXPECT_TRUE(findMesh(name)->simplerForms().empty()) << name;
}

TEST(MeshNames, PrimitivesAreSharedAndUnknownNamesGiveNothing) {
    const auto first = findMesh("capsule");
    ASSERT_TRUE(first);
    // Compares pointers: both lookups must return the same mesh object, not an equal copy.
    EXPECT_EQ(findMesh("capsule"), first);
    EXPECT_EQ(findMesh("teapot"), nullptr);
    EXPECT_EQ(findMesh("terrain:NoSuchField"), nullptr);
    EXPECT_FALSE(primitiveByName("Box")) << "names are lower case, as scene files write them";
}

} // namespace
} // namespace nf
