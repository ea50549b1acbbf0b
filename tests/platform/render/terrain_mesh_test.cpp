/*
 * Compares a mesh built from a height field with the field itself, sample by sample, then checks
 * the ground colours and the lookup by asset name. The mesh and lookup tests share one recipe,
 * while the colour test calls the colouring function directly with a normal and a height value.
 */
#include "platform/reflect/assets.h"
#include "platform/render/mesh_assets.h"
#include "platform/render/terrain_mesh.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

// The offset origin and the unequal width and depth make a forgotten offset or swapped axes show
// up in the comparisons.
HeightField hillyField() {
    HeightFieldRecipe recipe;
    recipe.origin = Vec3(-40, 2, -30);
    recipe.size = Vec2(80, 60);
    recipe.cellSize = 2;
    recipe.noiseAmplitude = 1.5f;
    recipe.seed = 9;
    recipe.hills = {HillFeature{Vec2(10, 0), 15, 12}};
    recipe.flats = {FlatArea{Vec2(-35, -25), Vec2(-20, -10), 0, 4}};
    return makeHeightField(recipe);
}

TEST(TerrainMesh, HasAVertexAtEverySampleAtItsHeight) {
    const HeightField field = hillyField();
    const Mesh mesh = makeTerrainMesh(field, "terrain:Hills");
    ASSERT_EQ(mesh.vertices().size(), static_cast<size_t>(field.samplesX * field.samplesZ));
    // Each cell between four samples has two triangles, so 3 by 3 samples would give 2 * 2 * 6 =
    // 24 indices.
    EXPECT_EQ(mesh.indices().size(),
              static_cast<size_t>((field.samplesX - 1) * (field.samplesZ - 1) * 6));
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x) {
            const Vertex& v = mesh.vertices()[static_cast<size_t>(z * field.samplesX + x)];
            ASSERT_FLOAT_EQ(v.position.y, field.origin.y + field.sample(x, z));
            ASSERT_FLOAT_EQ(v.position.x, field.origin.x + static_cast<float>(x) * field.cellSize);
            ASSERT_FLOAT_EQ(v.position.z, field.origin.z + static_cast<float>(z) * field.cellSize);
            ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
            // A dot product of 0.999 allows about 2.6 degrees between the two unit normals.
            ASSERT_GT(glm::dot(v.normal, field.normalAt(v.position.x, v.position.z)), 0.999f);
        }
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vec3 a = mesh.vertices()[idx[i]].position;
        // The cross product follows the winding order, so a flipped triangle gives a negative y
        // and one without area gives 0; both fail.
        const Vec3 face = glm::cross(mesh.vertices()[idx[i + 1]].position - a,
                                     mesh.vertices()[idx[i + 2]].position - a);
        ASSERT_GT(face.y, 0) << "every triangle faces the sky, triangle " << i / 3;
    }
    EXPECT_NEAR(mesh.bounds().max.y, field.origin.y + field.maxHeight(), 1e-4f);
}

TEST(TerrainMesh, PaintsGrassOnLevelGroundAndRockOnSteepSlopes) {
    const Color grass = terrainColor(kUp, 0.2f);
    EXPECT_GT(grass.y, grass.x + 0.1f);
    EXPECT_GT(grass.y, grass.z + 0.1f);
    // This normal leans about 59 degrees from upright, and the dirt one below about 24. Rock is
    // grey, so its three channels nearly match.
    const Color rock = terrainColor(glm::normalize(Vec3(1, 0.6f, 0)), 0.2f);
    EXPECT_NEAR(rock.x, rock.y, 0.05f);
    EXPECT_NEAR(rock.y, rock.z, 0.05f);
    const Color dirt = terrainColor(glm::normalize(Vec3(0.45f, 1, 0)), 0.2f);
    EXPECT_GT(dirt.x, dirt.z + 0.1f) << "dirt is brown";
    const Color summit = terrainColor(kUp, 1.0f);
    EXPECT_LT(summit.y - summit.x, grass.y - grass.x) << "summits turn towards rock";
}

TEST(TerrainMesh, IsNamedByItsHeightFieldAsset) {
    Assets::add("TerrainTestField", std::make_shared<HeightField>(hillyField()));
    const auto mesh = findMesh("terrain:TerrainTestField");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), "terrain:TerrainTestField");
    // Both pointers must be equal: a second lookup returns the mesh already built instead of
    // making another.
    EXPECT_EQ(findMesh("terrain:TerrainTestField"), mesh);
}

} // namespace
} // namespace nf
