// The sample line of a long run: what it counts follows the scenes as things come and go, so a
// figure that only grows over an hour is a leak.
#include "platform/app/platform_setup.h"
#include "platform/app/process_usage.h"
#include "platform/app/sample_report.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_components.h"
#include "platform/time/task.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

constexpr float kFrame = 0.02f; // [Units: s]

// A task whose condition stays false, so it cannot finish by itself and counts as waiting until
// its owner goes.
Task waitForever() {
    co_await WaitUntil{[] { return false; }};
}

// Starts each test with two objects: a floor that belongs to the loaded level and a crate that was
// kept through the load.
class SampleReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setSceneSource([](int, Scene& level) {
            level.createObject("Floor").addComponent<BoxCollider>().size = {40, 1, 40};
        });
        // The crate is made in the scene before the load and must be marked with dontDestroyOnLoad
        // before loadSceneNow, or it would go with the old scene and the counts below would be one
        // object short.
        GameObject& crate = engine.scene().createObject("Crate");
        crate.addComponent<BoxCollider>();
        crate.addComponent<Rigidbody>();
        dontDestroyOnLoad(crate);
        engine.loadSceneNow(1);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Returns the report as JSON after checking that it is a single line; 8 is the length of
    // "sample: ".
    nlohmann::json sample(double gameSeconds = 0) {
        const std::string line = sampleReport(engine, gameSeconds);
        EXPECT_TRUE(line.starts_with("sample: {") && line.ends_with("}\n")) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
        return nlohmann::json::parse(line.substr(8));
    }
    Engine engine{platformSetup()};
};

TEST_F(SampleReportTest, KeysInTheirOrderCountingTheLevelAndWhatIsKept) {
    // Parsed with the ordered type because plain nlohmann::json sorts its keys by name and would
    // hide the printed order.
    const auto inOrder = nlohmann::ordered_json::parse(sampleReport(engine, 0).substr(8));
    std::vector<std::string> keys;
    for (auto it = inOrder.begin(); it != inOrder.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"gameSeconds", "scene", "rssKb", "openFiles",
                                              "objects", "components", "pendingDestroy", "bodies",
                                              "colliders", "navAgents", "voices", "delayedCalls",
                                              "waitingTasks", "assets"}));
    const nlohmann::json s = sample(60.0000011);
    EXPECT_EQ(s["gameSeconds"], 60.0) << "to the millisecond";
    EXPECT_EQ(s["scene"], 1);
    EXPECT_EQ(s["objects"], 2) << "the floor of the level and the kept crate";
    // Floor and crate have a collider each, but only the crate has a rigidbody, hence two
    // colliders and one body.
    EXPECT_EQ(s["colliders"], 2);
    EXPECT_EQ(s["bodies"], 1);
    EXPECT_EQ(s["pendingDestroy"], 0);
    EXPECT_EQ(s["delayedCalls"], 0);
    EXPECT_EQ(s["waitingTasks"], 0);
}

TEST_F(SampleReportTest, FiguresFallBackWhenWhatTheyCountedGoes) {
    const nlohmann::json before = sample();
    GameObject& spark = engine.scene().createObject("Spark");
    auto& recorder = spark.addComponent<Recorder>();
    spark.addComponent<Rigidbody>();
    spark.addComponent<BoxCollider>();
    // The delay of 10 is far longer than this test runs, so the call can leave the count only by
    // going with its object.
    recorder.invoke("call", 10);
    recorder.startCoroutine(waitForever());
    destroy(&spark, 0.5f);
    // One frame is 0.02 s, well short of the 0.5 s delay of destroy: the spark still exists and is
    // counted as pending.
    frames(1);

    const nlohmann::json during = sample();
    EXPECT_EQ(during["objects"], before["objects"].get<int>() + 1);
    // The three are the recorder, the rigidbody and the collider.
    EXPECT_EQ(during["components"], before["components"].get<int>() + 3);
    EXPECT_EQ(during["pendingDestroy"], 1);
    EXPECT_EQ(during["bodies"], before["bodies"].get<int>() + 1);
    EXPECT_EQ(during["colliders"], before["colliders"].get<int>() + 1);
    EXPECT_EQ(during["delayedCalls"], 1);
    EXPECT_EQ(during["waitingTasks"], 1);

    frames(30); // 0.6 s: the spark is gone, and its call and task with it
    const nlohmann::json after = sample();
    // Compared with the baseline, not with fixed numbers, so the check holds whatever the
    // fixture's scene contains.
    for (const char* key : {"objects", "components", "pendingDestroy", "bodies", "colliders",
                            "delayedCalls", "waitingTasks"})
        EXPECT_EQ(after[key], before[key]) << key;
}

TEST(ProcessUsageTest, OpenFilesFollowAFileOpenedAndClosedWhereTheSystemTells) {
    // Without this folder both figures must be empty rather than 0, which would read as a real
    // measurement.
    if (!std::filesystem::exists("/proc/self/fd")) {
        EXPECT_EQ(openFileCount(), std::nullopt);
        EXPECT_EQ(residentKilobytes(), std::nullopt);
        return;
    }
    ASSERT_TRUE(residentKilobytes());
    EXPECT_GT(*residentKilobytes(), 0);
    const std::optional<long> before = openFileCount();
    ASSERT_TRUE(before);
    EXPECT_GE(*before, 3) << "the standard streams at least";
    {
        std::ifstream file("/proc/self/status");
        // The stream is open only inside this block; its destructor closes it, and the count must
        // then return to the earlier value.
        EXPECT_EQ(openFileCount(), *before + 1);
    }
    EXPECT_EQ(openFileCount(), before);
}

} // namespace
} // namespace nf::testing
