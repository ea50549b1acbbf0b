/*
 * Checks what the renderer decides to draw, by reading the plan of a frame rather than its pixels.
 * A test fills the scene through the fixture's helpers, calls render() and looks at the FramePlan
 * it returns. The plan holds one shared list of items and one of lights, and its views refer to
 * both by index, so a view's entries mean something only together with their plan. A change to the
 * scene or to the quality settings shows only after another render(). The quality level is static
 * state, so tests that depend on one set it themselves. BackdropPlanTest covers the stored picture
 * of static objects that a map camera can draw over.
 */
#include "platform/core/height_field.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/backdrop_plan.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_texture.h"
#include "render_scene_fixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>

namespace nf::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class FramePlanTest : public RenderSceneTest {};

TEST_F(FramePlanTest, EnabledCamerasDrawLowestDepthFirst) {
    // The cameras are added out of depth order, so a plan in order of creation would put Overlay
    // first. Off and Hidden have depths between the other two and would turn up in the middle if
    // they were let through.
    addCamera("Overlay", Vec3(0), Vec3(0), 2);
    addCamera("Main", Vec3(0), Vec3(0), -1);
    addCamera("Off", Vec3(0), Vec3(0), 0).setEnabled(false);
    addCamera("Hidden", Vec3(0), Vec3(0), 1).gameObject().setActive(false);
    const FramePlan& plan = render();
    ASSERT_EQ(plan.views.size(), 2u);
    EXPECT_EQ(plan.views[0].camera->gameObject().name, "Main");
    EXPECT_EQ(plan.views[1].camera->gameObject().name, "Overlay");
    EXPECT_EQ(renderer->stats().views, 2);
}

TEST_F(FramePlanTest, EachCameraDrawsOnlyWhatItSees) {
    // Clears bit 10, the layer Enemy is put on below. Enemy stands straight ahead at 12 m, so the
    // mask alone keeps it out.
    addCamera("Eye", Vec3(0), Vec3(0)).cullingMask = ~(1 << 10);
    addRenderer("Ahead", Vec3(0, 0, 10));
    addRenderer("Behind", Vec3(0, 0, -10));
    addRenderer("Aside", Vec3(50, 0, 10));
    addRenderer("Edge", Vec3(8, 0, 10)); // outside the view, but its corner reaches in
    addRenderer("Enemy", Vec3(0, 0, 12)).gameObject().layer = 10;
    addRenderer("NoMesh", Vec3(0, 0, 10)).mesh = nullptr;
    addRenderer("Shrunk", Vec3(0, 0, 10)).transform().setLocalScale(Vec3(0));
    addRenderer("Gone", Vec3(0, 0, 10)).gameObject().setActive(false);
    const FramePlan& plan = render(800, 600);
    ASSERT_EQ(plan.views.size(), 1u);
    EXPECT_THAT(drawnNames(plan, plan.views[0]), UnorderedElementsAre("Ahead", "Edge"));
}

TEST_F(FramePlanTest, TheQualityDrawDistanceCutsTheFarPlane) {
    // Lies far beyond the building at 1000 m, so the camera's own clip never decides this test:
    // what drops the building is the draw distance of the level.
    addCamera("Eye", Vec3(0), Vec3(0)).farClip = 5000;
    addRenderer("Near", Vec3(0, 0, 100));
    // A building 1 km away: big enough on the screen to be drawn when within the distance.
    addRenderer("Far", Vec3(0, 0, 1000)).transform().setLocalScale(Vec3(40));
    QualitySettings::setQualityLevel(5);
    EXPECT_THAT(drawnNames(render(), render().views[0]), UnorderedElementsAre("Near", "Far"));
    QualitySettings::setQualityLevel(0);
    const FramePlan& plan = render();
    EXPECT_FLOAT_EQ(plan.views[0].farClip, QualitySettings::levels()[0].drawDistance);
    EXPECT_THAT(drawnNames(plan, plan.views[0]), ElementsAre("Near"));
}

TEST_F(FramePlanTest, SeeThroughRenderersComeAfterSolidsFarthestFirst) {
    addCamera("Eye", Vec3(0), Vec3(0));
    // The alpha of 0.4 is what makes the material see-through. Blending needs the farther pane on
    // the screen before the nearer one, so NearGlass is added first to show that the order of
    // creation does not count.
    auto glass =
        std::make_shared<Material>(Material{.name = "Glass", .color = Color(1, 1, 1, 0.4f)});
    addRenderer("NearGlass", Vec3(0, 0, 5)).material = glass;
    addRenderer("Wall", Vec3(0, 0, 30));
    addRenderer("FarGlass", Vec3(0, 0, 20)).material = glass;
    const FramePlan& plan = render();
    EXPECT_THAT(drawnNames(plan, plan.views[0]), ElementsAre("Wall", "FarGlass", "NearGlass"));
}

TEST_F(FramePlanTest, SolidsAreGroupedByMeshAndMaterialForInstancedDrawing) {
    addCamera("Eye", Vec3(0), Vec3(0));
    auto red = std::make_shared<Material>(Material{.name = "Red", .color = Color(1, 0, 0, 1)});
    // Even crates are spheres and odd ones boxes, and 0 and 3 are red. That gives one red sphere,
    // one red box, two plain spheres (2, 4) and two plain boxes (1, 5).
    for (int i = 0; i < 6; ++i) {
        MeshRenderer& r =
            addRenderer("Crate" + std::to_string(i), Vec3(i - 3, 0, 10), i % 2 ? "box" : "sphere");
        if (i % 3 == 0)
            r.material = red;
    }
    const FramePlan& plan = render();
    const auto& opaque = plan.views[0].opaque;
    ASSERT_EQ(opaque.size(), 6u);
    // Counts runs: one to begin with, and one more wherever mesh or material differs between
    // neighbours. In order of creation all six crates would differ from the one before and give 6;
    // only a grouped list gives 4.
    int groups = 1;
    for (size_t i = 1; i < opaque.size(); ++i) {
        const DrawItem &a = plan.items[opaque[i - 1].item], &b = plan.items[opaque[i].item];
        groups += opaque[i - 1].mesh != opaque[i].mesh || a.material != b.material;
    }
    EXPECT_EQ(groups, 4) << "box and sphere, each red and plain";
}

TEST_F(FramePlanTest, SolidRunsComeNearestFirstAndEachRunNearToFar) {
    addCamera("Eye", Vec3(0), Vec3(0));
    // By distance alone signs and boxes would alternate: 8, 12, 16, 20, 30, 40. Keeping each mesh
    // in one run, the signs go first because their nearest, at 8 m, is nearer than the nearest box
    // at 12 m.
    const struct {
        const char* name;
        float distance;
        const char* mesh;
    } placed[] = {{"FarBox", 40, "box"},   {"NearSign", 8, "quad"},   {"MiddleBox", 20, "box"},
                  {"FarSign", 30, "quad"}, {"NearestBox", 12, "box"}, {"MiddleSign", 16, "quad"}};
    for (const auto& p : placed)
        addRenderer(p.name, Vec3(0, 0, p.distance), p.mesh);
    const FramePlan& plan = render();
    EXPECT_THAT(drawnNames(plan, plan.views[0]), ElementsAre("NearSign", "MiddleSign", "FarSign",
                                                             "NearestBox", "MiddleBox", "FarBox"))
        << "what is hidden behind nearer solids fails the depth test before it is shaded";
}

// Which form of its mesh a view draws an item with: 0 the full one, 1 and up the simpler ones,
// -1 none at all.
int formDrawn(const FramePlan& plan, const CameraView& view, const std::string& name) {
    // The view item holds the mesh chosen for this view and the plan item the full one, so
    // comparing pointers tells the form. The first item with the name decides, which is why a name
    // must be unique in the plan.
    for (const auto* list : {&view.opaque, &view.transparent})
        for (const ViewItem& i : *list) {
            const DrawItem& item = plan.items[i.item];
            if (item.renderer->gameObject().name != name)
                continue;
            if (i.mesh == item.mesh)
                return 0;
            const auto& forms = item.mesh->simplerForms();
            for (size_t f = 0; f < forms.size(); ++f)
                if (forms[f].get() == i.mesh)
                    return static_cast<int>(f) + 1;
            // Records the failure without leaving the function, so the search goes on and may
            // still end in -1.
            ADD_FAILURE() << name << " is drawn by a mesh that is none of its forms";
        }
    return -1;
}

TEST_F(FramePlanTest, FarMeshesDrawSimplerFormsAndThoseTooSmallToSeeNothing) {
    // A ball straight ahead (a tree crown 5 m across, a pebble 0.5 m) at a distance and level.
    struct Case {
        float size;     // [Units: m] across
        float distance; // [Units: m]
        int level;
        int form; // -1: not drawn
    };
    // What counts is size over distance. At level 3, 5 / 60 = 0.083 takes form 1, 5 / 200 = 0.025
    // form 2, and 0.5 / 150 = 0.003 is dropped. The same 0.083 at level 0 already takes form 2,
    // while at level 5 even 5 / 120 = 0.042 keeps form 1.
    const Case cases[] = {
        {5, 10, 3, 0},     {5, 60, 3, 1},      {5, 200, 3, 2},     // High
        {0.5f, 100, 3, 2}, {0.5f, 150, 3, -1},                     // too small to see at 150 m
        {5, 40, 5, 0},     {5, 120, 5, 1},     {5, 600, 5, 2},     // Ultra keeps detail farther
        {5, 10, 0, 0},     {5, 60, 0, 2},      {0.5f, 100, 0, -1}, // Very Low lets go sooner
    };
    // Keeps the camera's own far plane well behind the farthest ball, at 600 m.
    addCamera("Eye", Vec3(0), Vec3(0)).farClip = 2000;
    for (const Case& c : cases) {
        MeshRenderer& ball = addRenderer("Ball", Vec3(0, 0, c.distance), "sphere");
        ball.transform().setLocalScale(Vec3(c.size));
        QualitySettings::setQualityLevel(c.level);
        const FramePlan& plan = render(1280, 720);
        EXPECT_EQ(formDrawn(plan, plan.views[0], "Ball"), c.form)
            << c.size << " m across, " << c.distance << " m away at level " << c.level;
        // Takes this ball out of the plan and frees its name, so that formDrawn finds only the
        // ball of the next case.
        ball.gameObject().setActive(false);
        ball.gameObject().name = "Gone";
    }
}

TEST_F(FramePlanTest, AnObjectAroundTheCameraIsDrawnInFullHoweverSmall) {
    Camera& eye = addCamera("Eye", Vec3(0), Vec3(0));
    // The ball's centre is 0.1 m ahead and its radius is 0.2 m, so the camera sits inside it. The
    // near plane has to come closer than that, and level 0 is used because it simplifies soonest.
    eye.nearClip = 0.01f;
    addRenderer("Pebble", Vec3(0, 0, 0.1f), "sphere").transform().setLocalScale(Vec3(0.4f));
    QualitySettings::setQualityLevel(0);
    const FramePlan& plan = render();
    EXPECT_EQ(formDrawn(plan, plan.views[0], "Pebble"), 0);
}

TEST_F(FramePlanTest, CamerasDrawingToTheScreenDrawAtTheRenderScale) {
    Camera& main = addCamera("Main", Vec3(0), Vec3(0));
    main.viewportRect = Vec4(0.5f, 0, 0.5f, 1);
    // Depth -1 puts the map before Main, so it is views[0] below and Main is views[1].
    Camera& map = addCamera("MiniMap", Vec3(0, 48, 0), Vec3(90, 0, 0), -1);
    map.targetTexture = std::make_shared<RenderTexture>("ScaleMap", 256, 256);
    for (size_t level = 0; level < QualitySettings::levels().size(); ++level) {
        QualitySettings::setQualityLevel(static_cast<int>(level));
        const float scale = QualitySettings::current().renderScale;
        const FramePlan& plan = render(1280, 720);
        EXPECT_EQ(plan.screenWidth, 1280);
        EXPECT_EQ(plan.sceneWidth, std::lround(1280 * scale)) << level;
        EXPECT_EQ(plan.sceneHeight, std::lround(720 * scale)) << level;
        ASSERT_EQ(plan.views.size(), 2u);
        EXPECT_EQ(plan.views[0].targetWidth, 256) << "a texture keeps its own size";
        EXPECT_EQ(plan.views[1].targetWidth, plan.sceneWidth);
        EXPECT_EQ(plan.views[1].viewport.x, std::lround(plan.sceneWidth * 0.5f));
        // Half of 1280 by 720 is 640 by 720 at every scale. The aspect is not taken from the
        // scaled pixel sizes, whose rounding could stretch the image slightly.
        EXPECT_FLOAT_EQ(plan.views[1].aspect, 640.0f / 720.0f * 1.0f)
            << "the shape of the view stays that of the screen";
    }
}

TEST_F(FramePlanTest, ATerrainIsDrawnBySectionsEachCulledAndSimplifiedOnItsOwn) {
    HeightFieldRecipe recipe;
    // Centres the 640 m square on the origin, so the camera stands in its middle with as much
    // ground behind it as ahead. The height field must be registered before a renderer asks for
    // the mesh by its name.
    recipe.origin = Vec3(-320, 0, -320);
    recipe.size = Vec2(640, 640);
    recipe.cellSize = 2;
    recipe.noiseAmplitude = 3;
    Assets::add("PlanHills", std::make_shared<HeightField>(makeHeightField(recipe)));
    Camera& eye = addCamera("Eye", Vec3(0, 10, 0), Vec3(0));
    eye.farClip = 2000;
    addRenderer("Ground", Vec3(0), "terrain:PlanHills");
    QualitySettings::setQualityLevel(3);
    const FramePlan& plan = render(1280, 720);
    const Mesh& terrain = *findMesh("terrain:PlanHills");
    // Items are listed before any view culls them, so sections behind the camera count here as
    // well; the loop below counts what the view keeps.
    ASSERT_EQ(plan.items.size(), terrain.sections().size()) << "one item per section";
    std::set<int> forms;
    size_t drawn = 0;
    for (const ViewItem& i : plan.views[0].opaque) {
        const DrawItem& item = plan.items[i.item];
        // A section's bounding sphere must reach past z = 0, the plane through the camera, to have
        // any part in front of it.
        EXPECT_GT(item.center.z + item.radius, 0) << "a section behind the camera is drawn";
        const auto& simpler = item.mesh->simplerForms();
        const auto at = std::find_if(simpler.begin(), simpler.end(),
                                     [&](const auto& form) { return form.get() == i.mesh; });
        // Numbers the forms as formDrawn does: 0 for the full mesh, then the place in simplerForms
        // plus one.
        forms.insert(i.mesh == item.mesh ? 0 : static_cast<int>(at - simpler.begin()) + 1);
        ++drawn;
    }
    // At 16:9 the view opens about 46 degrees to each side, roughly a quarter of the square. Two
    // thirds leaves room for sections that straddle its edges.
    EXPECT_LT(drawn, terrain.sections().size() * 2 / 3) << "those out of view are culled";
    EXPECT_THAT(forms, ::testing::Contains(0)) << "the ground at the feet in full";
    EXPECT_THAT(forms, ::testing::Contains(2)) << "the far hills by their simplest form";
}

TEST_F(FramePlanTest, AMinimapCameraDrawsIntoItsTextureAtTheTexturesSize) {
    Camera& map = addCamera("MiniMap", Vec3(0, 48, 0), Vec3(90, 0, 0));
    map.targetTexture = std::make_shared<RenderTexture>("PlanMap", 256, 128);
    // Half of the texture's 256 pixels gives a viewport of 128 by 128 and so an aspect of 1. The
    // 1280 by 720 passed to render() must not come into it.
    map.viewportRect = Vec4(0, 0, 0.5f, 1);
    const FramePlan& plan = render(1280, 720);
    ASSERT_EQ(plan.views.size(), 1u);
    const CameraView& v = plan.views[0];
    EXPECT_EQ(v.target, map.targetTexture.get());
    EXPECT_EQ(v.targetWidth, 256);
    EXPECT_EQ(v.viewport.width, 128);
    EXPECT_EQ(v.viewport.height, 128);
    EXPECT_FLOAT_EQ(v.aspect, 1);
    // Planning reads only the size of the texture; no GL texture has been made for it.
    EXPECT_EQ(map.targetTexture->glTexture(), 0u);
}

class BackdropPlanTest : public FramePlanTest {
protected:
    // The members below are initialized before this body runs, in the order they are declared, so
    // map already refers to a camera here and the sun is created before the torch.
    BackdropPlanTest() {
        map.orthographic = true;
        map.orthographicSize = 20;
        map.drawStaticOnce = true;
        map.targetTexture = std::make_shared<RenderTexture>("BackdropMap", 128, 128);
        // Puts the houses at x = -100, 0 and 100. The map camera sees 20 m to each side, so only
        // House1 is in its view, while the picture has to hold all three.
        for (int i = 0; i < 3; ++i)
            addRenderer("House" + std::to_string(i), Vec3(i * 100.0f - 100, 0, 0)).isStatic = true;
        QualitySettings::setQualityLevel(3);
    }
    const CameraView& mapView() { return render().views.front(); }

    Camera& map = addCamera("MiniMap", Vec3(0, 48, 0), Vec3(90, 0, 0), -1);
    MeshRenderer& car = addRenderer("Car", Vec3(5, 0, 0));
    Light& sun = addSun();
    // Made from a sun and turned into a point light, as the fixture's helper is the one for adding
    // lights. It stands for lights that change often and must not touch the picture.
    Light& torch = [this]() -> Light& {
        Light& l = addSun();
        l.lightType = LightType::Point;
        return l;
    }();
};

TEST_F(BackdropPlanTest, TheMapShowsWhatMovesOverAStillPictureOfAllThatIsStatic) {
    const CameraView& view = mapView();
    ASSERT_TRUE(view.backdrop);
    EXPECT_THAT(drawnNames(render(), view), ElementsAre("Car")) << "static houses are pictured";
    EXPECT_EQ(view.backdropSize, QualitySettings::current().backdropSize);
    // The picture covers every static house, even those the camera does not see now.
    for (const char* name : {"House0", "House1", "House2"}) {
        const Vec3 at = engine.scene().find(name)->transform().position();
        // The projection is orthographic, so w stays 1 and clip coordinates can be compared with 1
        // directly, without dividing.
        const Vec4 clip = view.backdropViewProjection * Vec4(at, 1);
        EXPECT_LT(std::abs(clip.x), 1) << name;
        EXPECT_LT(std::abs(clip.y), 1) << name;
        EXPECT_LT(std::abs(clip.z), 1) << name;
    }
    CameraView picture;
    // Band 0 of 1 is the whole picture in one go.
    planBackdropView(render(), view, 0, 1, picture);
    EXPECT_THAT(drawnNames(render(), picture), UnorderedElementsAre("House0", "House1", "House2"));
    // Index 0 is the sun, the first light the fixture creates; the torch comes after it.
    EXPECT_THAT(picture.directionalLights, ElementsAre(0u)) << "lit by the sun";
    EXPECT_TRUE(picture.pointLights.empty()) << "not by lamps, which flicker";
    EXPECT_FALSE(picture.fog);
    EXPECT_EQ(picture.viewport.width, view.backdropSize);

    map.drawStaticOnce = false;
    // House0 and House2 are missing now because the normal view culls them at 100 m to the side.
    // Only the picture reached out to them.
    EXPECT_THAT(drawnNames(render(), mapView()), UnorderedElementsAre("Car", "House1"))
        << "without the picture: all it sees, each frame";
}

TEST_F(BackdropPlanTest, ThePictureIsDrawnInBandsThatTileItAndEachHoldsWhatLiesInIt) {
    const CameraView& view = mapView();
    ASSERT_TRUE(view.backdrop);
    constexpr int kBands = 3;
    int next = 0;
    for (int band = 0; band < kBands; ++band) {
        // Each band must start where the heights so far end. Adding the heights up, instead of
        // expecting a third each, also holds when the size does not divide by 3.
        EXPECT_EQ(backdropBandStart(view, band, kBands), next) << "band " << band;
        next += backdropBandHeight(view, band, kBands);
    }
    EXPECT_EQ(next, view.backdropSize) << "the bands cover the picture, no row twice";
    // The houses stand in a row along x; turned a quarter round, the camera sees the row run up
    // its picture, from House0 at the bottom: one house a band.
    map.transform().setEulerAngles(Vec3(90, 90, 0));
    // The yaw of 90 turns the picture's up from +z to +x, so the houses at -100, 0 and 100 lie in
    // the lower, middle and upper third. The view has to be planned again to take this in.
    const CameraView& turned = mapView();
    std::vector<std::vector<std::string>> seen(kBands);
    for (int band = 0; band < kBands; ++band) {
        CameraView picture;
        planBackdropView(render(), turned, band, kBands, picture);
        EXPECT_EQ(picture.viewport.height, backdropBandHeight(turned, band, kBands));
        EXPECT_EQ(picture.viewport.width, turned.backdropSize);
        seen[static_cast<size_t>(band)] = drawnNames(render(), picture);
    }
    EXPECT_THAT(seen,
                ElementsAre(ElementsAre("House0"), ElementsAre("House1"), ElementsAre("House2")));
}

TEST_F(BackdropPlanTest, ThePictureIsDrawnAgainOnlyWhenItWouldChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
        bool redraws;
    };
    GameObject& house = *engine.scene().find("House1");
    // The entries run in order and their effects stay, so "it comes back" relies on the house
    // having gone just before. The entry that does nothing shows that two plans of an unchanged
    // scene share a key. Moving the camera keeps the key too, since the picture covers all static
    // houses wherever the camera is.
    const Change changes[] = {
        {"the camera follows the player", [&] { map.transform().setPosition(Vec3(30, 48, 9)); },
         false},
        {"a car drives", [&] { car.transform().setPosition(Vec3(-40, 0, 3)); }, false},
        {"a torch flickers", [&] { torch.intensity = 0.37f; }, false},
        {"the map rotates in the UI, the camera not", [] {}, false},
        {"night falls", [&] { sun.intensity = 0.3f; }, true},
        {"a house goes", [&] { house.setActive(false); }, true},
        {"it comes back", [&] { house.setActive(true); }, true},
        {"another quality level", [] { QualitySettings::setQualityLevel(5); }, true},
        {"the camera turns", [&] { map.transform().setEulerAngles(Vec3(90, 30, 0)); }, true},
        {"the camera zooms out", [&] { map.orthographicSize = 40; }, true},
    };
    for (const Change& c : changes) {
        // The key is read anew for each change, so an earlier change that altered it does not
        // count against this one.
        const std::uint64_t before = mapView().backdropKey;
        c.make();
        EXPECT_EQ(mapView().backdropKey != before, c.redraws) << c.what;
    }
}

TEST_F(BackdropPlanTest, APerspectiveCameraOrOneWithNothingStaticHasNoPicture) {
    // The car and the houses stay as they were, so the kind of projection alone rules the picture
    // out here.
    map.orthographic = false;
    EXPECT_FALSE(mapView().backdrop);
    map.orthographic = true;
    for (const char* name : {"House0", "House1", "House2"})
        engine.scene().find(name)->setActive(false);
    // With the houses inactive nothing static is left to picture, and the car is drawn in the
    // ordinary way.
    EXPECT_FALSE(mapView().backdrop);
    EXPECT_THAT(drawnNames(render(), mapView()), ElementsAre("Car"));
}

TEST_F(FramePlanTest, ShadowsNeedTheQualitySwitchAndACastingSun) {
    addCamera("Eye", Vec3(0), Vec3(0));
    addRenderer("Crate", Vec3(0, 0, 10));
    QualitySettings::setQualityLevel(3);
    EXPECT_FALSE(render().shadows) << "no sun yet";
    Light& lamp = addSun();
    lamp.lightType = LightType::Point;
    EXPECT_FALSE(render().shadows) << "point lights cast none";
    Light& sun = addSun();
    EXPECT_TRUE(render().shadows);
    // The point light was created before the sun, so sunLight has to be chosen by type and cannot
    // simply be the first light. It is an index into the plan's lights and is -1 when there is no
    // sun, hence the check above that shadows are on.
    EXPECT_EQ(render().lights[static_cast<size_t>(render().sunLight)].type, LightType::Directional);
    QualitySettings::setShadows(false);
    EXPECT_FALSE(render().shadows) << "the game world switches them off";
    QualitySettings::setShadows(ShadowQuality::All);
    EXPECT_TRUE(render().shadows) << "the lobby switches them on";
    // Quality still allows shadows at this point; the light's own switch is enough to end them.
    sun.shadows = false;
    EXPECT_FALSE(render().shadows);
}

TEST_F(FramePlanTest, LightsCarryTheirIntensityAsGameCodeChangesIt) {
    addCamera("Eye", Vec3(0), Vec3(0));
    Light& sun = addSun(Vec3(90, 0, 0));
    sun.color = Color(1, 0.5f, 0.25f, 1);
    sun.intensity = 0.6f;
    ASSERT_EQ(render().lights.size(), 1u);
    // Radiance is colour times intensity: 1, 0.5 and 0.25 times 0.6. These factors are powers of
    // two, so the products are not rounded and can be compared exactly.
    EXPECT_EQ(render().lights[0].radiance, Vec3(0.6f, 0.3f, 0.15f));
    EXPECT_NEAR(render().lights[0].direction.y, -1, 1e-5f) << "shines down";
    sun.intensity = 0.3f;
    EXPECT_EQ(render().lights[0].radiance, Vec3(0.3f, 0.15f, 0.075f));
    // A light without intensity adds nothing, so it is left out of the plan instead of taking up
    // one of the few places a view has.
    sun.intensity = 0;
    EXPECT_TRUE(render().lights.empty());
}

// The names of the lights a view is lit by, directional then point, in the order it uses them.
std::vector<std::string> lightNames(const FramePlan& plan, const CameraView& view,
                                    const std::vector<Light*>& lights) {
    std::vector<std::string> names;
    for (const auto* list : {&view.directionalLights, &view.pointLights})
        for (std::uint32_t i : *list) {
            // A LightInfo has no name, so lights are recognized by position and type. Two lights
            // of one type at the same place would both be named, so callers must keep them apart.
            const LightInfo& info = plan.lights[i];
            for (const Light* l : lights)
                if (l->transform().position() == info.position && l->lightType == info.type)
                    names.push_back(l->gameObject().name);
        }
    return names;
}

TEST_F(FramePlanTest, AViewIsLitByTheSunFirstAndTheNearestLampsWithinTheShadersLimits) {
    QualitySettings::setQualityLevel(5); // a level with as many lamps as the shader holds
    addCamera("Eye", Vec3(0), Vec3(0));
    std::vector<Light*> lights;
    const auto addLight = [&](const std::string& name, LightType type, Vec3 at, float range) {
        Light& l = addSun();
        l.gameObject().name = name;
        l.transform().setPosition(at);
        l.lightType = type;
        l.range = range;
        // Casting shadows is what makes a directional light the sun. Sun is added second, so it
        // has to move ahead of Moon.
        l.shadows = name == "Sun";
        lights.push_back(&l);
    };
    // The place of a directional light does not matter to its lighting; the heights differ only so
    // that lightNames can tell the three apart.
    addLight("Moon", LightType::Directional, Vec3(0, 1, 0), 10);
    addLight("Sun", LightType::Directional, Vec3(0, 2, 0), 10);
    addLight("Dusk", LightType::Directional, Vec3(0, 3, 0), 10);
    // Lamps 10, 20, ... 100 m ahead; the farthest reaches 95 m, so it counts as 5 m away.
    for (int i = 1; i <= 10; ++i)
        addLight("Lamp" + std::to_string(i), LightType::Point,
                 Vec3(0, 0, 10.0f * static_cast<float>(i)), i == 10 ? 95.0f : 1.0f);
    const FramePlan& plan = render();
    ASSERT_EQ(plan.views.size(), 1u);
    // Lamps are ordered by distance minus range: Lamp10 gives 100 - 95 = 5, Lamp1 10 - 1 = 9, and
    // Lamp7 70 - 1 = 69. With Lamp10 taking the first of 8 places, Lamp8 and Lamp9 drop out, and
    // Dusk is a third directional light where two fit.
    EXPECT_THAT(lightNames(plan, plan.views[0], lights),
                ElementsAre("Sun", "Moon", "Lamp10", "Lamp1", "Lamp2", "Lamp3", "Lamp4", "Lamp5",
                            "Lamp6", "Lamp7"))
        << "the sun, then the first other directional light; the 8 lamps nearest by reach";

    // A camera elsewhere, looking back along the lamps, gets the lamps near it.
    Camera& far = addCamera("Far", Vec3(0, 0, 90), Vec3(0, 180, 0), 1);
    far.viewportRect = Vec4(0, 0, 0.5f, 0.5f);
    const FramePlan& twoViews = render();
    ASSERT_EQ(twoViews.views.size(), 2u);
    // From z = 90, Lamp10 gives 10 - 95 = -85, Lamp9 0 - 1 = -1 and Lamp8 10 - 1 = 9. Lamp10 is
    // behind this camera but reaches far past it, so it still comes first. Lamp1 and Lamp2 are now
    // the farthest and drop out.
    EXPECT_THAT(lightNames(twoViews, twoViews.views[1], lights),
                ElementsAre("Sun", "Moon", "Lamp10", "Lamp9", "Lamp8", "Lamp7", "Lamp6", "Lamp5",
                            "Lamp4", "Lamp3"));
}

TEST_F(FramePlanTest, LampsOutOfViewLightNothingAndTheLevelSaysHowManyLightAView) {
    addCamera("Eye", Vec3(0), Vec3(0));
    // A row of lamps ahead, one behind the camera reaching only behind it, one behind reaching
    // past it into the view.
    const auto lamp = [&](const std::string& name, Vec3 at, float range) {
        Light& l = addSun();
        l.gameObject().name = name;
        l.transform().setPosition(at);
        l.lightType = LightType::Point;
        l.range = range;
    };
    for (int i = 1; i <= 8; ++i)
        lamp("Ahead" + std::to_string(i), Vec3(0, 0, 10.0f * static_cast<float>(i)), 4);
    // Reaches from z = -5 to -1 and so never enters the view, though it is closer to the camera
    // than the lamps ahead. BehindLong, at the same place, reaches z = 9.
    lamp("BehindShort", Vec3(0, 0, -3), 2);
    lamp("BehindLong", Vec3(0, 0, -3), 12);
    // Matches by range as well as position, because the two lamps behind the camera share one
    // position.
    const auto lit = [&] {
        std::vector<std::string> names;
        const FramePlan& plan = render();
        for (std::uint32_t i : plan.views[0].pointLights)
            for (Light* l : engine.scene().findAll<Light>())
                if (l->transform().position() == plan.lights[i].position &&
                    l->range == plan.lights[i].range)
                    names.push_back(l->gameObject().name);
        return names;
    };
    QualitySettings::setQualityLevel(5);
    // BehindLong comes first with 3 - 12 = -9, then Ahead1 with 10 - 4 = 6. Nine lamps reach the
    // view and eight fit, so Ahead8 is left out.
    EXPECT_THAT(lit(), ElementsAre("BehindLong", "Ahead1", "Ahead2", "Ahead3", "Ahead4", "Ahead5",
                                   "Ahead6", "Ahead7"));
    QualitySettings::setQualityLevel(3);
    EXPECT_EQ(lit().size(), static_cast<size_t>(QualitySettings::current().maxPointLights));
    QualitySettings::setQualityLevel(0);
    EXPECT_THAT(lit(), ElementsAre("BehindLong", "Ahead1"));
}

TEST_F(FramePlanTest, AViewWithoutASunTakesTheDirectionalLightsInOrder) {
    addCamera("Eye", Vec3(0), Vec3(0));
    // Without shadows it is not the sun, so sunLight stays -1, yet it still lights the view as an
    // ordinary directional light.
    addSun().shadows = false;
    Light& lamp = addSun();
    lamp.lightType = LightType::Point;
    const FramePlan& plan = render();
    EXPECT_EQ(plan.sunLight, -1);
    EXPECT_THAT(plan.views[0].directionalLights, ElementsAre(0u));
    EXPECT_THAT(plan.views[0].pointLights, ElementsAre(1u));
}

TEST_F(FramePlanTest, TheScenesRenderSettingsReplaceTheDefaultEnvironment) {
    // Taken before the component exists, so it shows the defaults that the settings then replace.
    EXPECT_EQ(render().environment.fogEnd, Environment{}.fogEnd);
    auto& settings = engine.scene().createObject("World").addComponent<RenderSettings>();
    settings.fogEnd = 123;
    settings.skyTopColor = Color(0, 0, 0.2f, 1);
    EXPECT_EQ(render().environment.fogEnd, 123);
    EXPECT_EQ(render().environment.skyTopColor, Color(0, 0, 0.2f, 1));
}

TEST_F(FramePlanTest, ObjectsKeptThroughSceneLoadsAreStillDrawn) {
    // Scenes come from a source that adds nothing, so whatever is there after the load was carried
    // over.
    engine.setSceneSource([](int, Scene&) {});
    addCamera("Eye", Vec3(0), Vec3(0));
    MeshRenderer& kept = addRenderer("Kept", Vec3(0, 0, 10));
    addRenderer("Left", Vec3(0, 0, 10));
    dontDestroyOnLoad(kept.gameObject());
    EXPECT_THAT(drawnNames(render(), render().views[0]), UnorderedElementsAre("Kept", "Left"));
    // Destroys Eye and Left and keeps the object marked above. The old camera goes too, so a new
    // one is needed, and the single view below proves that Eye is gone.
    engine.loadSceneNow(1);
    addCamera("NewEye", Vec3(0), Vec3(0));
    const FramePlan& plan = render();
    ASSERT_EQ(plan.views.size(), 1u);
    EXPECT_THAT(drawnNames(plan, plan.views[0]), ElementsAre("Kept"));
    kept.setEnabled(false);
    EXPECT_TRUE(render().items.empty());
}

TEST_F(FramePlanTest, TheHeadlessRendererDrawsALoadedSceneWithoutAGpu) {
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({
        "assets": {"materials": {"PlanRed": {"color": [1, 0, 0]}}},
        "objects": [
            {"name": "Main Camera", "position": [0, 2, -8], "rotation": [10, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 60}]},
            {"name": "Sun", "rotation": [50, 30, 0],
             "components": [{"type": "Light", "lightType": "directional", "intensity": 0.6}]},
            {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane"}]},
            {"name": "Crate", "position": [0, 0.5, 0],
             "components": [{"type": "MeshRenderer", "mesh": "box", "material": "PlanRed"}]},
            {"name": "Sparks", "position": [0, 1, 0],
             "components": [{"type": "ParticleSystem", "burstCount": 20, "randomSeed": 3}]},
            {"name": "Settings", "components": [{"type": "RenderSettings", "fog": false}]}]})"),
                  "plan.json");
    // Steps the scene once so that the particle system gives off its burst; render() then plans
    // what is there.
    engine.frame(0.02f);
    render(640, 360);
    EXPECT_TRUE(renderer->headless());
    EXPECT_EQ(renderer->stats().views, 1);
    // Ground and Crate are the two items. The 20 sparks are counted as particles instead.
    EXPECT_EQ(renderer->stats().items, 2);
    EXPECT_EQ(renderer->stats().particles, 20);
    // Without a GPU the frame is planned and counted, but nothing is submitted.
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_FALSE(renderer->lastFrame().environment.fog);
}

} // namespace
} // namespace nf::testing
