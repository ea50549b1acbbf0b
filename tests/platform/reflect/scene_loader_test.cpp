/*
 * Checks that scene JSON becomes live objects and that bad data ends in one SceneError naming the
 * place. Most tests pass text through the fixture's load into its engine and then look objects up
 * by name or path; the last two read from disk with loadSceneFile instead. A table of bad scenes
 * pairs each mistake with a part of its expected message. Prefabs come from a directory set for
 * the whole process, so the fixture sets it anew before each test.
 */
#include "platform/app/platform_setup.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/nested_scene.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_components.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // One of the tests below points this at a temporary directory, so it has to be set again for
    // each test and not once for all.
    void SetUp() override { setPrefabDirectory(std::string(NF_TEST_DATA_DIR) + "/prefabs"); }
    void load(const std::string& text) {
        // The text is parsed here, so broken syntax would fail in the JSON library before the
        // loader sees it. The name is only what errors are reported under; no such file is opened.
        loadSceneJson(engine.scene(), nlohmann::json::parse(text), "level.json");
    }
    Engine engine{platformSetup()};
};

TEST_F(SceneLoaderTest, ReadsObjectsTransformsAndFields) {
    // The partner path points at a child that comes later in the text, so references can be
    // resolved only once the objects exist.
    load(R"({"objects": [{"name": "Player", "tag": "Player", "layer": 3, "position": [1, 2, 3],
        "rotation": [0, 90, 0], "scale": [2, 2, 2], "active": true,
        "components": [{"type": "Recorder", "label": "p", "speed": 2.5, "partner": "Player/Eyes"}],
        "children": [{"name": "Eyes", "active": false}]}]})");
    GameObject* player = engine.scene().find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag, "Player");
    EXPECT_EQ(player->layer, 3);
    EXPECT_EQ(player->transform().position(), Vec3(1, 2, 3));
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(player->transform().forward().x, 1, 1e-5);
    auto* r = player->getComponent<Recorder>();
    EXPECT_FLOAT_EQ(r->speed, 2.5f);
    EXPECT_EQ(r->partner.get(), engine.scene().findPath("Player/Eyes"));
    // The path lookup has to find inactive objects too, as Eyes is switched off by the data.
    EXPECT_FALSE(r->partner->activeSelf());
}

TEST_F(SceneLoaderTest, PlacesPrefabsWithOverridesAndResolvesTheirOwnPaths) {
    // The scene gives the placed prefab a new name, a position and one field; what it leaves out
    // comes from the prefab's file.
    load(R"({"objects": [{"name": "Outside"},
        {"prefab": "Walker", "name": "Walker 2", "position": [4, 0, 0], "set": {"Recorder": {"speed": 9}}}]})");
    GameObject* walker = engine.scene().find("Walker 2");
    ASSERT_NE(walker, nullptr);
    // Not given in the scene, so it must come from the prefab.
    EXPECT_EQ(walker->layer, 10);
    auto* r = walker->getComponent<Recorder>();
    EXPECT_FLOAT_EQ(r->speed, 9);
    // The prefab's paths must follow the new name: its legs are found under Walker 2.
    EXPECT_EQ(r->partner.get(), engine.scene().findPath("Walker 2/Legs"));
    // This reference leads out of the prefab to an object of the scene that places it.
    EXPECT_EQ(r->others[0].get(), engine.scene().find("Outside"));
    // The prefab names itself as a template: an inactive copy that is never found or ticked.
    ASSERT_TRUE(r->partnerRecorder);
    EXPECT_FALSE(r->partnerRecorder->gameObject().activeInHierarchy());
    // The template is held inactive, yet a copy made from it starts active, and its partner is its
    // own child and not the template's.
    GameObject& spawned = instantiate(r->partnerRecorder->gameObject());
    EXPECT_TRUE(spawned.activeInHierarchy());
    EXPECT_EQ(spawned.getComponent<Recorder>()->partner.get(),
              &spawned.transform().child(0)->gameObject());
}

// Kept for the whole run: the table below holds its text by pointer.
const std::string& deeplyNested(int depth) {
    // Built on the first call only, so a later call with another depth would get the first text
    // back.
    static const std::string text = nf::test::nestedScene(depth);
    return text;
}

// A float field holding an array nested `depth` deep.
const std::string& deepArrayField(int depth) {
    // The brackets are balanced, so the text is valid JSON and it is the loader that has to refuse
    // it. As above, only the first call's depth counts.
    static const std::string text =
        R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": )" +
        std::string(static_cast<std::size_t>(depth), '[') +
        std::string(static_cast<std::size_t>(depth), ']') + "}]}]}";
    return text;
}

// Holds plain pointers and copies no text, so what they point to must outlive the test run.
// Literals do, and so do the static strings above.
struct BadScene {
    const char* what;
    const char* json;
    const char* message; // the whole message must contain this
};

// Joins the fixture's engine and load with one row of the table, so each row runs as a test with a
// fresh engine.
class BadSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, StopsWithOneMessageNamingFileObjectAndField) {
    // Caught by hand and not with EXPECT_THROW, because the message is what is being checked. An
    // exception of another type would fail the test.
    try {
        load(GetParam().json);
        FAIL() << "loaded bad data: " << GetParam().what;
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // The file read when it stopped: the scene's, or a prefab's.
        EXPECT_TRUE(std::string(e.what()).rfind("level.json", 0) == 0 ||
                    std::string(e.what()).rfind(NF_TEST_DATA_DIR, 0) == 0)
            << e.what();
    }
}

// The numeric rows sit beyond what a field can hold: 1e300 is a fine double but a float ends near
// 3.4e38. The two rows of depth 100000 must end in an ordinary error, without the stack running
// out on the way down.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{
            "unknown type",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
            "object \"A/B\": field \"components\": unknown component type \"Nope\""},
        BadScene{"unknown field",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "sped": 1}]}]})",
                 "object \"A:Recorder\": field \"sped\": unknown field of Recorder"},
        BadScene{
            "wrong type",
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": "fast"}]}]})",
            "field \"speed\": expected a number, got \"fast\""},
        BadScene{
            "dangling reference",
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "partner": "A/Missing"}]}]})",
            "object \"A:Recorder\": field \"partner\": no object at \"A/Missing\""},
        BadScene{
            "reference without the component",
            R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Recorder", "partnerRecorder": "A"}]}]})",
            "object \"A\" has no component of the field's type"},
        BadScene{"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})",
                 "field \"layer\": a layer is 0 to 31"},
        BadScene{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
                 "object \"A\": field \"colour\": unknown key"},
        BadScene{"missing name", R"({"objects": [{"tag": "x"}]})", "every object needs a name"},
        BadScene{"missing prefab", R"({"objects": [{"prefab": "Ghost"}]})",
                 "object \"Ghost\": no prefab \"Ghost\""},
        BadScene{"prefab path escape", R"({"objects": [{"prefab": "../secret"}]})",
                 "bad prefab name"},
        BadScene{"unknown asset section", R"({"assets": {"sprites": {}}, "objects": []})",
                 "field \"assets/sprites\": unknown asset section"},
        // Checked before narrowing: 2^32 + 2 is not layer 2.
        BadScene{"layer beyond int", R"({"objects": [{"name": "A", "layer": 4294967298}]})",
                 "field \"layer\": a layer is 0 to 31"},
        BadScene{
            "float field beyond float",
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": 1e300}]}]})",
            "field \"speed\": expected a number within float range, got 1e+300"},
        BadScene{"prefab placing itself", R"({"objects": [{"prefab": "Loop"}]})",
                 "Loop.json: object \"Loop/Arm/Loop\": prefab \"Loop\" places itself (Loop -> "
                 "Loop)"},
        BadScene{"prefab as a template inside itself", R"({"objects": [{"name": "A",
            "components": [{"type": "Recorder", "partner": "prefab:Holder"}]}]})",
                 "Holder.json: used as a template by an object placed inside it"},
        BadScene{"deep nesting", deeplyNested(100000).c_str(),
                 "object \"A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/"
                 "A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A\": field "
                 "\"children\": objects nest deeper than 64 levels"},
        BadScene{"deep value in a field", deepArrayField(100000).c_str(),
                 "field \"speed\": expected a number, got [[[[[[[[[[[[[[[[[[[["}));

TEST(WholeNumberFieldTest, TakesOnlyNumbersItsTypeHolds) {
    // Reading numbers needs no lookup, so the callback simply answers null.
    FieldReader reader("level.json", [](const std::string&) { return nullptr; });
    int wide = 0;
    // The lowest value a 32-bit int holds, which must still be accepted.
    FieldTraits<int>::read(wide, nlohmann::json(-2147483648LL), reader);
    EXPECT_EQ(wide, -2147483648LL);
    // This is 2^32 + 2, which would turn into 2 if it were narrowed before the range check.
    EXPECT_THROW(FieldTraits<int>::read(wide, nlohmann::json(4294967298ULL), reader), SceneError);
    std::uint8_t narrow = 0;
    FieldTraits<std::uint8_t>::read(narrow, nlohmann::json(255), reader);
    EXPECT_EQ(narrow, 255);
    try {
        // Narrowed without a check, -1 would become 255, a value that looks valid.
        FieldTraits<std::uint8_t>::read(narrow, nlohmann::json(-1), reader);
        FAIL() << "read -1 into an unsigned byte";
    } catch (const SceneError& e) {
        // The reader is used on its own here, so the message has the file but no object or field.
        EXPECT_STREQ(e.what(), "level.json: expected a whole number from 0 to 255, got -1");
    }
}

TEST_F(SceneLoaderTest, PrefabsNestingTooDeepAreRefusedWithTheirChain) {
    nf::test::ScopedDataDir dir;
    // Replaces the fixture's directory for this test; the next SetUp puts it back.
    setPrefabDirectory(dir.path());
    // Writes Nest0 to Nest9, each placing the next one as a child.
    for (int i = 0; i < 10; ++i)
        nf::test::writeFile(dir / ("Nest" + std::to_string(i) + ".json"),
                            R"({"object": {"name": "N", "children": [{"prefab": "Nest)" +
                                std::to_string(i + 1) + R"("}]}})");
    // Ends the chain with a real file, so the refusal can come only from the depth and not from a
    // missing prefab or a loop.
    nf::test::writeFile(dir / "Nest10.json", R"({"object": {"name": "Leaf"}})");
    try {
        load(R"({"objects": [{"prefab": "Nest0"}]})");
        FAIL() << "placed prefabs 11 deep";
    } catch (const SceneError& e) {
        // Eight levels, Nest0 to Nest7, are allowed. Nest8 is the ninth, so the chain in the
        // message stops there although more files follow.
        EXPECT_NE(std::string(e.what()).find(
                      "prefabs nest deeper than 8 levels (Nest0 -> Nest1 -> Nest2 -> Nest3 -> "
                      "Nest4 -> Nest5 -> Nest6 -> Nest7 -> Nest8)"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(SceneLoaderTest, NumberBeyondDoubleInAFileIsOneClearError) {
    nf::test::ScopedDataDir dir;
    // Well-formed by JSON's grammar, but a double ends near 1.8e308, so the parser itself gives up
    // on the number.
    nf::test::writeFile(dir / "world.json", R"({"objects": [{"name": "A", "layer": 1e999}]})");
    try {
        // Goes through the file loader because that does its own parsing and has to turn the
        // library's exception into a SceneError.
        loadSceneFile(engine.scene(), dir / "world.json");
        FAIL();
    } catch (const SceneError& e) {
        // Only the end of the path is compared, since the directory is a temporary one.
        EXPECT_NE(std::string(e.what()).find("world.json: not valid JSON: "), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
    }
}

TEST_F(SceneLoaderTest, UnreadableFileIsOneClearError) {
    try {
        loadSceneFile(engine.scene(), "/nonexistent/world.json");
        FAIL();
    } catch (const SceneError& e) {
        // The path is fixed here, so the whole message can be compared.
        EXPECT_STREQ(e.what(), "/nonexistent/world.json: cannot open the file");
    }
}

} // namespace
} // namespace nf::testing
