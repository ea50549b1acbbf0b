/*
 * Loads small scenes written as JSON text into a fresh engine and checks the materials, render
 * textures and components that come out. Good scenes go through load(), after which assets are
 * looked up by name with Assets::find and components through the scene's objects. Bad ones take
 * the same path through loadError(), which turns the SceneError into text to compare with a table
 * of expected messages. No window or GL renderer is made, so the tests need no display and a
 * render texture has its size but no GL texture.
 */
#include "platform/app/platform_setup.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/material_assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

// gtest builds a new fixture, and with it a new engine, for each test and each table row, so
// objects loaded by one are not in the scene of the next.
class RenderAssetsTest : public ::testing::Test {
protected:
    // "level.json" is not opened; it is the name that the loader puts at the front of its
    // messages, and the expected texts below begin with it.
    void load(const std::string& text) {
        loadSceneJson(engine.scene(), nlohmann::json::parse(text), "level.json");
    }
    // The message of the load's SceneError, or "" when it loads.
    std::string loadError(const std::string& text) {
        // Only SceneError is caught. Text that is not valid JSON throws the parser's own exception
        // and fails the test instead of giving a message to compare.
        try {
            load(text);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "";
    }
    Engine engine{platformSetup()};
};

TEST_F(RenderAssetsTest, MaterialsAreNamedAssetsThatRenderersUse) {
    // GunCamo sets its fields to values unlike Plain's, so a key that was ignored would show;
    // Plain is empty and shows the defaults.
    load(R"({"assets": {"materials": {
        "GunCamo": {"color": [0.6, 0.7, 0.5, 0.5], "texture": "camo", "textureScale": [2, 3],
                    "emission": [0.1, 0, 0], "unlit": true, "specular": 0.4, "shininess": 32,
                    "doubleSided": true},
        "Plain": {}}},
        "objects": [{"name": "Gun", "components": [
            {"type": "MeshRenderer", "mesh": "box", "material": "GunCamo", "castShadows": false}]}]})");
    const auto camo = Assets::find<Material>("GunCamo");
    ASSERT_TRUE(camo);
    EXPECT_EQ(camo->name, "GunCamo");
    EXPECT_EQ(camo->color, Color(0.6f, 0.7f, 0.5f, 0.5f));
    // The material has no key for this: it follows from the colour's alpha of 0.5, and Plain,
    // which sets no colour, is opaque.
    EXPECT_TRUE(camo->transparent());
    EXPECT_EQ(camo->texture, TextureKind::Camo);
    EXPECT_EQ(camo->textureScale, Vec2(2, 3));
    EXPECT_EQ(camo->emission, Vec3(0.1f, 0, 0));
    EXPECT_TRUE(camo->unlit);
    EXPECT_FLOAT_EQ(camo->specular, 0.4f);
    EXPECT_FLOAT_EQ(camo->shininess, 32);
    EXPECT_TRUE(camo->doubleSided);

    const auto plain = Assets::find<Material>("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->color, Color(1));
    EXPECT_EQ(plain->texture, TextureKind::None);
    EXPECT_FALSE(plain->transparent());

    auto* renderer = engine.scene().find("Gun")->getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the renderer shares the asset itself, not a copy with equal values.
    EXPECT_EQ(renderer->material, camo);
    EXPECT_EQ(renderer->mesh->name(), "box");
    EXPECT_FALSE(renderer->castShadows);
    // A skin change is a material put on the renderer.
    renderer->material = plain;
    // Addresses are compared, so drawnMaterial() must return the very object put on the renderer.
    EXPECT_EQ(&renderer->drawnMaterial(), plain.get());
    renderer->material = nullptr;
    // A renderer without a material is still drawable: it falls back to the one shared default, so
    // drawnMaterial() has something to refer to even here.
    EXPECT_EQ(&renderer->drawnMaterial(), &defaultMaterial());
}

// One scene with a single mistake and the whole message it must give. Both point to string
// literals, which live as long as the program, so rows can be copied freely.
struct BadData {
    const char* scene;
    const char* message;
};

// A class of its own because gtest does not let TEST_F and TEST_P share one fixture class; it adds
// the parameter and keeps load() and loadError().
class BadRenderAssetsTest : public RenderAssetsTest,
                            public ::testing::WithParamInterface<BadData> {};

TEST_P(BadRenderAssetsTest, StopTheLoadNamingThePlace) {
    // The full text must match, so rewording a loader message means changing its row here. A scene
    // that loads by mistake gives "", which matches no row.
    EXPECT_EQ(loadError(GetParam().scene), GetParam().message);
}

// Mistakes under "assets" are named by a path such as assets/materials/Bad/color, those in a
// component by object and type, such as "Crate:MeshRenderer", and then the field. Each scene is
// wrong in one thing only, so the expected message does not depend on the order of the loader's
// checks. A new row should keep to that.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadRenderAssetsTest,
    ::testing::Values(
        BadData{
            R"({"assets": {"materials": {"Bad": {"color": "red"}}}})",
            R"(level.json: field "assets/materials/Bad/color": expected an array of 3 or 4 numbers, got "red")"},
        BadData{
            R"({"assets": {"materials": {"Bad": {"texture": "plaid"}}}})",
            R"(level.json: field "assets/materials/Bad/texture": unknown value "plaid", expected one of "none", "checker", "stripes", "noise", "camo")"},
        BadData{R"({"assets": {"materials": {"Bad": {"colour": [1, 0, 0]}}}})",
                R"(level.json: field "assets/materials/Bad/colour": unknown key of a material)"},
        BadData{
            R"({"assets": {"materials": {"Bad": {"specular": 2}}}})",
            R"(level.json: field "assets/materials/Bad/specular": specular must be between 0 and 1)"},
        BadData{R"({"assets": {"materials": {"Bad": {"shininess": 0}}}})",
                R"(level.json: field "assets/materials/Bad/shininess": shininess must be above 0)"},
        BadData{
            R"({"assets": {"materials": {"Bad": 5}}})",
            R"(level.json: field "assets/materials/Bad": expected an object of material settings, got 5)"},
        BadData{
            R"({"assets": {"materials": ["Red"]}})",
            R"(level.json: field "assets/materials": expected an object of named materials, got ["Red"])"},
        BadData{
            R"({"objects": [{"name": "Crate", "components": [{"type": "MeshRenderer", "material": "Missing"}]}]})",
            R"(level.json: object "Crate:MeshRenderer": field "material": no asset named "Missing")"},
        BadData{
            R"({"objects": [{"name": "Crate", "components": [{"type": "MeshRenderer", "mesh": "teapot"}]}]})",
            R"(level.json: object "Crate:MeshRenderer": field "mesh": no asset named "teapot")"},
        BadData{
            R"({"objects": [{"name": "Eye", "components": [{"type": "Camera", "clearFlags": "skybox"}]}]})",
            R"(level.json: object "Eye:Camera": field "clearFlags": unknown value "skybox", expected one of "sky", "solidColor", "depthOnly")"},
        BadData{
            R"({"assets": {"renderTextures": {"Map": {"width": 256}}}})",
            R"(level.json: field "assets/renderTextures/Map": a render texture needs "height")"},
        BadData{R"({"assets": {"renderTextures": {"Map": {"width": 0, "height": 256}}}})",
                R"(level.json: field "assets/renderTextures/Map": "width" must be from 1 to 4096)"},
        BadData{
            R"({"assets": {"renderTextures": {"Map": {"width": 64, "height": 64, "depth": 24}}}})",
            R"(level.json: field "assets/renderTextures/Map": unknown key "depth" of a render texture)"}));

TEST_F(RenderAssetsTest, CamerasNameTheRenderTexturesTheyDrawInto) {
    // Width and height differ so that swapping them would be noticed, and most camera settings are
    // given so that their keys are read.
    load(R"({"assets": {"renderTextures": {"MiniMapTexture": {"width": 256, "height": 128}}},
        "objects": [{"name": "MiniMap", "rotation": [90, 0, 0], "components": [
            {"type": "Camera", "targetTexture": "MiniMapTexture", "orthographic": true,
             "orthographicSize": 40, "clearFlags": "solidColor", "backgroundColor": [0, 0, 0],
             "depth": -1, "cullingMask": 1, "viewportRect": [0, 0, 1, 1], "fieldOfView": 50,
             "nearClip": 1, "farClip": 200}]}]})");
    auto* camera = engine.scene().find("MiniMap")->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture);
    // The camera holds the named asset itself, so whoever looks up "MiniMapTexture" gets the same
    // texture that the camera draws into.
    EXPECT_EQ(camera->targetTexture, Assets::find<RenderTexture>("MiniMapTexture"));
    EXPECT_EQ(camera->targetTexture->width(), 256);
    EXPECT_EQ(camera->targetTexture->height(), 128);
    // Loading records only the size. The GL name stays 0 until a GL renderer draws into the
    // texture, so code using it must expect 0 before then.
    EXPECT_EQ(camera->targetTexture->glTexture(), 0u) << "no GL texture without a GL renderer";
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 40);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->depth, -1);
    EXPECT_EQ(camera->cullingMask, 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    EXPECT_FLOAT_EQ(camera->farClip, 200);
}

} // namespace
} // namespace nf
