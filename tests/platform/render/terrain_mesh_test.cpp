/*
 * Checks that a height field becomes correct ground, both as one mesh and as sections with simpler
 * forms. The tests share one generated field with a hill and a flat area, and map vertices back to
 * its samples to compare heights. Sections must cover each cell once, and the skirts hanging from
 * their borders must hide the gaps between neighbours drawn in different forms. The last tests
 * cover ground colours and finding a terrain mesh by its asset's name.
 */
#include "platform/reflect/assets.h"
#include "platform/render/mesh_assets.h"
#include "platform/render/terrain_mesh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace nf {
namespace {

HeightField hillyField() {
    HeightFieldRecipe recipe;
    // The origin is off zero on all three axes, so a mesh that forgets to add it fails. 80 x 60 m
    // in cells of 2 m gives 41 x 31 samples, one more than the cells each way.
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
    // 41 * 31 = 1271 vertices, and 40 * 30 cells of two triangles make 7200 indices.
    ASSERT_EQ(mesh.vertices().size(), static_cast<size_t>(field.samplesX * field.samplesZ));
    EXPECT_EQ(mesh.indices().size(),
              static_cast<size_t>((field.samplesX - 1) * (field.samplesZ - 1) * 6));
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x) {
            // Vertices lie row by row along x: sample (3, 2) is vertex 2 * 41 + 3 = 85 and stands
            // at x = -40 + 3 * 2 = -34, z = -30 + 2 * 2 = -26.
            const Vertex& v = mesh.vertices()[static_cast<size_t>(z * field.samplesX + x)];
            ASSERT_FLOAT_EQ(v.position.y, field.origin.y + field.sample(x, z));
            ASSERT_FLOAT_EQ(v.position.x, field.origin.x + static_cast<float>(x) * field.cellSize);
            ASSERT_FLOAT_EQ(v.position.z, field.origin.z + static_cast<float>(z) * field.cellSize);
            ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
            // A cosine above 0.999 allows the two normals to differ by about 2.5 degrees.
            ASSERT_GT(glm::dot(v.normal, field.normalAt(v.position.x, v.position.z)), 0.999f);
        }
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vec3 a = mesh.vertices()[idx[i]].position;
        const Vec3 face = glm::cross(mesh.vertices()[idx[i + 1]].position - a,
                                     mesh.vertices()[idx[i + 2]].position - a);
        ASSERT_GT(face.y, 0) << "every triangle faces the sky, triangle " << i / 3;
    }
    // Samples and maxHeight are relative to the field's origin, so its height is added to reach
    // world space.
    EXPECT_NEAR(mesh.bounds().max.y, field.origin.y + field.maxHeight(), 1e-4f);
}

// The triangles of a mesh that face up (the ground itself, not its skirts).
size_t groundTriangles(const Mesh& mesh) {
    size_t count = 0;
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vec3 a = mesh.vertices()[idx[i]].position;
        const Vec3 face = glm::cross(mesh.vertices()[idx[i + 1]].position - a,
                                     mesh.vertices()[idx[i + 2]].position - a);
        // Skirts hang straight down, so their face normals have no vertical part and the strict
        // comparison leaves them out.
        count += face.y > 0 ? 1 : 0;
    }
    return count;
}

// A vertex's place on the field's grid (it lies on one), and the ground height there.
struct GridPoint {
    int x, z;
    float ground;
};
GridPoint gridPoint(const HeightField& field, Vec3 p) {
    // Rounds to the nearest sample, as the division may land just beside a whole number; x = -34
    // gives (-34 + 40) / 2 = 3. The checks below then confirm that the point really was on the
    // grid and not merely near it. The height of p plays no part.
    const int x = static_cast<int>(std::lround((p.x - field.origin.x) / field.cellSize));
    const int z = static_cast<int>(std::lround((p.z - field.origin.z) / field.cellSize));
    EXPECT_NEAR(p.x, field.origin.x + static_cast<float>(x) * field.cellSize, 1e-3f);
    EXPECT_NEAR(p.z, field.origin.z + static_cast<float>(z) * field.cellSize, 1e-3f);
    return {x, z, field.origin.y + field.sample(x, z)};
}

TEST(TerrainSections, CoverTheFieldAndTheirFormsSimplifyIt) {
    const HeightField field = hillyField(); // 41 x 31 samples: sections of 16 cells and less
    const auto whole = makeTerrainSections(field, "terrain:Hills");
    EXPECT_TRUE(whole->indices().empty()) << "drawn by its sections alone";
    // 40 cells along x split into 16, 16 and 8, and 30 along z into 16 and 14.
    ASSERT_EQ(whole->sections().size(), 3u * 2u);
    size_t cells = 0;
    for (const auto& section : whole->sections()) {
        // Two upward triangles make one cell. The sum must reach 40 * 30 = 1200; an overlap or a
        // hole between sections would change it.
        cells += groundTriangles(*section) / 2;
        // Every vertex stands on a sample: on the ground, or below it (a skirt's).
        for (const Vertex& v : section->vertices())
            ASSERT_LE(v.position.y, gridPoint(field, v.position).ground + 1e-4f);
        const auto& forms = section->simplerForms();
        ASSERT_EQ(forms.size(), 2u);
        size_t before = section->indices().size();
        float error = section->formError();
        for (const auto& form : forms) {
            EXPECT_LT(form->indices().size(), before);
            // Equal errors are allowed: a coarser form may stray no further from the ground than
            // the one before it.
            EXPECT_GE(form->formError(), error);
            before = form->indices().size();
            error = form->formError();
        }
    }
    EXPECT_EQ(cells, static_cast<size_t>((field.samplesX - 1) * (field.samplesZ - 1)))
        << "each cell of the field in exactly one section";
    EXPECT_NEAR(whole->bounds().min.x, field.origin.x, 1e-4f);
    EXPECT_NEAR(whole->bounds().max.x, field.origin.x + field.sizeX(), 1e-4f);
}

// Along one border line of a section: where a form's edge runs at each sample of the line, and
// how low its skirt hangs there.
struct BorderLine {
    std::map<int, float> edge;   // by sample along the line: [Units: m] the form's ground
    std::map<int, float> bottom; // the same for its skirt
};

TEST(TerrainSections, SkirtsCloseTheGapWhereTwoFormsMeet) {
    const HeightField field = hillyField();
    const auto whole = makeTerrainSections(field, "terrain:Hills");
    for (const auto& section : whole->sections()) {
        // The full section counts as a form too, so with its two simpler ones every pair of three
        // is compared at the end.
        std::vector<const Mesh*> forms{section.get()};
        for (const auto& form : section->simplerForms())
            forms.push_back(form.get());
        const Bounds& box = section->bounds();
        // Turns the section's corners into sample numbers; the height passed is 0 because
        // gridPoint ignores it.
        const GridPoint low = gridPoint(field, Vec3(box.min.x, 0, box.min.z));
        const GridPoint high = gridPoint(field, Vec3(box.max.x, 0, box.max.z));
        // Each form's lines along the section's south border (z = low.z), sampled as the
        // neighbour beyond it sees them: the edge linearly between the form's own vertices.
        std::vector<BorderLine> lines;
        for (const Mesh* form : forms) {
            std::map<int, float> ground, skirt;
            for (const Vertex& v : form->vertices()) {
                const GridPoint g = gridPoint(field, v.position);
                if (g.z != low.z)
                    continue;
                (v.position.y < g.ground - 1e-4f ? skirt : ground)[g.x] = v.position.y;
            }
            // Needed before the interpolation, where skirt[...] would quietly add a missing sample
            // at height 0.
            ASSERT_EQ(ground.size(), skirt.size()) << form->name() << ": a skirt under each";
            BorderLine line;
            // Walks pairs of neighbouring border vertices; the map keeps them in order along the
            // line. A coarse form skips samples, and its straight edge fills them in: between
            // height 3 at sample 0 and 5 at sample 4, sample 1 has t = 0.25 and lies at 3.5. A
            // vertex shared by two pairs is written twice with the same height.
            for (auto it = ground.begin(); std::next(it) != ground.end(); ++it) {
                const auto next = std::next(it);
                for (int x = it->first; x <= next->first; ++x) {
                    // Both sides are cast first, since whole-number division would give 0
                    // everywhere but at the end. The divisor is never 0, as the map's keys differ.
                    const float t = static_cast<float>(x - it->first) /
                                    static_cast<float>(next->first - it->first);
                    line.edge[x] = it->second + (next->second - it->second) * t;
                    line.bottom[x] = skirt[it->first] + (skirt[next->first] - skirt[it->first]) * t;
                }
            }
            // Every form must span the border from corner to corner. The final comparison relies
            // on it: at() throws for a sample that one of the lines lacks.
            ASSERT_EQ(line.edge.begin()->first, low.x);
            ASSERT_EQ(line.edge.rbegin()->first, high.x);
            lines.push_back(line);
        }
        // Where two forms meet, the higher edge's skirt reaches down to the lower edge.
        for (const BorderLine& a : lines)
            for (const BorderLine& b : lines)
                for (const auto& [x, edge] : a.edge)
                    EXPECT_LE(a.bottom.at(x), b.edge.at(x) + 1e-4f)
                        << section->name() << " at sample " << x;
    }
}

TEST(TerrainMesh, PaintsGrassOnLevelGroundAndRockOnSteepSlopes) {
    // The first argument is the ground's normal and the second how high it lies, with 1 for a
    // summit. Green must lead both other channels clearly.
    const Color grass = terrainColor(kUp, 0.2f);
    EXPECT_GT(grass.y, grass.x + 0.1f);
    EXPECT_GT(grass.y, grass.z + 0.1f);
    // A slope of about 59 degrees. Rock is grey, so its three channels must nearly agree.
    const Color rock = terrainColor(glm::normalize(Vec3(1, 0.6f, 0)), 0.2f);
    EXPECT_NEAR(rock.x, rock.y, 0.05f);
    EXPECT_NEAR(rock.y, rock.z, 0.05f);
    // About 24 degrees, between level grass and steep rock.
    const Color dirt = terrainColor(glm::normalize(Vec3(0.45f, 1, 0)), 0.2f);
    EXPECT_GT(dirt.x, dirt.z + 0.1f) << "dirt is brown";
    const Color summit = terrainColor(kUp, 1.0f);
    EXPECT_LT(summit.y - summit.x, grass.y - grass.x) << "summits turn towards rock";
}

TEST(TerrainMesh, IsNamedByItsHeightFieldAsset) {
    // The field must be registered before the lookup, which finds it by the part of the name after
    // "terrain:".
    Assets::add("TerrainTestField", std::make_shared<HeightField>(hillyField()));
    const auto mesh = findMesh("terrain:TerrainTestField");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), "terrain:TerrainTestField");
    // The second lookup returns the same mesh object, so the terrain is not built again for each
    // user.
    EXPECT_EQ(findMesh("terrain:TerrainTestField"), mesh);
}

} // namespace
} // namespace nf
