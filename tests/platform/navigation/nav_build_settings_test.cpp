/*
 * Checks the limits of the mesh build settings from both sides. Values past a limit are written
 * into a small scene and must stop the load with an error that names file, object and field;
 * values exactly on the limits must still build a mesh. Settings changed by code never pass the
 * scene loader, so the last test calls the build directly and expects it to refuse by itself.
 */
#include "nav_fixture.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/reflect/scene_loader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace nf::testing {
namespace {

struct BadSetting {
    const char* field;
    // Pasted into the JSON without quotes, so it has to be a valid number there.
    const char* value; // as written in the scene file
    const char* problem;
};

// Each value is just past the limit that building a small walled level showed: below it Recast
// crashes (detailSampleDistance) or builds nothing.
const BadSetting kBadSettings[] = {
    {"detailSampleDistance", "0.89",
     "must be at least 0.9 m (finer sampling, or 0, crashes the mesh build)"},
    {"detailSampleDistance", "0",
     "must be at least 0.9 m (finer sampling, or 0, crashes the mesh build)"},
    {"cellSize", "0", "must be more than 0"},
    {"cellHeight", "-0.1", "must be more than 0"},
    {"agentHeight", "0", "must be more than 0"},
    {"agentRadius", "-1", "must not be negative"},
    {"agentMaxClimb", "-0.5", "must not be negative"},
    {"agentMaxSlope", "90", "must be from 0 to 89 degrees"},
    {"tileSize", "15", "must be from 16 to 4096"},
    {"tileSize", "4097", "must be from 16 to 4096"},
};

class BadNavSettingTest : public NavigationTest,
                          public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadNavSettingTest, IsRefusedWithFileObjectAndField) {
    const BadSetting& bad = GetParam();
    // The raw string ends with the quote that opens the field name, so a row adds text such as
    // cellSize": 0 and then the closing brackets. The settings sit on a child object to show that
    // the error gives the whole path, Level/Settings.
    const std::string json = std::string(R"({"objects": [{"name": "Level", "children": [
        {"name": "Settings", "components": [{"type": "NavMeshSettings", ")") +
                             bad.field + "\": " + bad.value + "}]}]}]}";
    try {
        loadSceneJson(engine.scene(), nlohmann::json::parse(json), "yard.json");
        FAIL() << "loaded " << bad.field << " = " << bad.value;
    } catch (const SceneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("yard.json: object \"Level/Settings:NavMeshSettings\": field \"") +
                      bad.field + "\": " + bad.problem);
    }
}

// The cases keep gtest's numbers as names; the field would not do, since detailSampleDistance and
// tileSize appear twice.
INSTANTIATE_TEST_SUITE_P(Limits, BadNavSettingTest, ::testing::ValuesIn(kBadSettings));

// The limits themselves are allowed, so a comparison that became strict would fail here and not in
// the table above.
TEST(NavBuildSettingsTest, ValuesAtTheLimitsBuildAMesh) {
    LevelTriangles level(10);
    level.box({-2, 0, -2}, {2, 2, 2});
    NavBuildSettings edge;
    edge.detailSampleDistance = 0.9f;
    edge.agentRadius = 0;
    edge.agentMaxClimb = 0;
    edge.agentMaxSlope = 89;
    edge.tileSize = 16;
    EXPECT_EQ(settingsProblem(edge), "");
    EXPECT_NE(NavMesh::build(level.input, edge), nullptr);
}

TEST(NavBuildSettingsTest, SettingsSetByCodePastALimitBuildNothingAndSaySo) {
    LevelTriangles level(10);
    NavBuildSettings fine;
    fine.detailSampleDistance = 0.5f; // would crash inside Recast
    LogCapture log;
    // The build has to check before it hands anything to Recast, and answers with a null mesh and
    // one log line.
    EXPECT_EQ(NavMesh::build(level.input, fine), nullptr);
    EXPECT_EQ(log.count("Navigation mesh: not built, detailSampleDistance: must be at least 0.9 m "
                        "(finer sampling, or 0, crashes the mesh build)"),
              1);
}

} // namespace
} // namespace nf::testing
