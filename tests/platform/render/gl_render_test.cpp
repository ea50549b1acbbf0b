// Pictures drawn by the GL renderer into a real window (see gl_window.h for the display they
// need). Set NF_RENDER_SNAPSHOT_DIR to keep the pictures.
#include "gl_window.h"
#include "platform/render/particle_system.h"
#include "platform/render/png_file.h"
#include "platform/render/render_texture.h"
#include "render_scene_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace nf::testing {
namespace {

// Every test runs twice, once for each value of the bool: false opens an OpenGL 3.3 core window,
// true an OpenGL ES 3.0 one. The scene, the engine and the renderer pointer come from the base
// class; this one adds the window, the GL renderer and ready-made views.
class GlRenderTest : public RenderSceneTest, public ::testing::WithParamInterface<bool> {
protected:
    // A window that did not open skips the test, or fails it when the GL tests are required.
    // Either way SetUp returns before a renderer is made, and gtest then leaves out the test body.
    void SetUp() override {
        if (!window) {
            ASSERT_FALSE(glTestsRequired()) << "no GL display: " << window.problem();
            GTEST_SKIP() << "no GL display: " << window.problem();
        }
        renderer = makeGlRenderer();
        ASSERT_TRUE(renderer) << "the GL renderer did not start (see the log)";
        // Tests start from level 3 whatever the test before them chose. Later checks count on it
        // having shadows and drawing the scene below full size.
        QualitySettings::setQualityLevel(3);
    }
    // The renderer goes while the GL context is still current. Left to the base class it would
    // outlive `window`, since a derived class's members are destroyed before its base.
    void TearDown() override { renderer.reset(); }

    // Keeps a picture of the screen where NF_RENDER_SNAPSHOT_DIR says, through the screenshot path.
    void snapshot(const std::string& name) {
        const char* dir = std::getenv("NF_RENDER_SNAPSHOT_DIR");
        // Without the variable the picture goes to a folder named by process id, so test processes
        // running side by side do not touch each other's files.
        const std::filesystem::path folder =
            dir ? std::filesystem::path(dir)
                : std::filesystem::temp_directory_path() / ("nf_gl_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The suffix keeps the two contexts' pictures apart; otherwise the second run would
        // overwrite the first.
        const auto file = folder / (name + (GetParam() ? "_es" : "_gl") + ".png");
        std::string error;
        EXPECT_TRUE(readFramebufferToPng(file, kWidth, kHeight, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 100u);
        // Only the temporary folder is removed. One named by the variable is kept, with whatever
        // else it holds.
        if (!dir)
            std::filesystem::remove_all(folder);
    }

    // A camera looking straight down from 48 m into a square texture of `pixels`, showing
    // `halfSize` metres each side of where it is, on a plain background.
    Camera& addMinimap(const std::string& texture, int pixels, float halfSize, Color background) {
        // A pitch of 90 degrees turns the view straight down, so the ground's x and z span the
        // picture.
        Camera& map = addCamera("MiniMap", Vec3(0, 48, 0), Vec3(90, 0, 0), -1);
        map.targetTexture = std::make_shared<RenderTexture>(texture, pixels, pixels);
        map.orthographic = true;
        map.orthographicSize = halfSize;
        map.clearFlags = CameraClearFlags::SolidColor;
        map.backgroundColor = background;
        return map;
    }

    // Projects for the window's size, so the result fits pictures read from framebuffer 0 and not
    // those of a minimap. Picture::at clamps, so a point outside the view quietly reads an edge
    // pixel.
    Vec2 pixelOf(const Camera& camera, Vec3 world) const {
        return Vec2(camera.worldToScreenPoint(world, kWidth, kHeight));
    }

    // A red box on grey ground seen from the front left, the sun shining from the -x side so
    // that it lights the box's left face and throws its shadow to +x.
    Camera& boxUnderTheSun() {
        Camera& camera = addCamera("Main Camera", Vec3(-3, 3, -5), Vec3(0));
        camera.transform().lookAt(Vec3(0, 0.3f, 0));
        // The sun falls at 45 degrees towards +x, so the box's top edge at x 0.5, 1 m up, throws
        // its shadow as far as x 1.5. The tests sample the ground at 1.1, inside that strip.
        addSun(Vec3(45, 90, 0));
        MeshRenderer& ground = addRenderer("Ground", Vec3(0), "plane");
        ground.material = std::make_shared<Material>(
            Material{.name = "Ground", .color = Color(0.7f, 0.7f, 0.7f, 1)});
        MeshRenderer& box = addRenderer("Box", Vec3(0, 0.5f, 0));
        box.material = std::make_shared<Material>(
            Material{.name = "Red", .color = Color(0.9f, 0.1f, 0.1f, 1)});
        return camera;
    }

    // Built with the fixture, so the context is already current when SetUp makes the renderer.
    GlWindow window{GetParam()};
};

TEST_P(GlRenderTest, ABoxUnderTheSunIsLitAndCastsItsShadow) {
    const Camera& camera = boxUnderTheSun();
    render(kWidth, kHeight);
    EXPECT_TRUE(renderer->lastFrame().shadows);
    // The ground and the box take one draw each in the view; more than two shows that the shadow
    // pass drew as well.
    EXPECT_GT(renderer->stats().drawCalls, 2);
    const Picture lit = Picture::read(0, kWidth, kHeight);
    snapshot("box_under_sun");

    const Vec3 sunSide = lit.at(pixelOf(camera, Vec3(-0.5f, 0.5f, 0)));
    const Vec3 front = lit.at(pixelOf(camera, Vec3(0, 0.5f, -0.5f)));
    // Ratios hold however bright the light is: the material's red is nine times its green, and
    // four times leaves room for tint and highlights.
    EXPECT_GT(sunSide.x, 4 * sunSide.y) << "the box is red";
    EXPECT_GT(front.x, 4 * front.y) << "the box is red";
    EXPECT_GT(sunSide.x, front.x + 0.2f) << "the side facing the sun is brighter";
    // Row 0 is the bottom of a Picture, so kHeight - 2 lies just under the top edge.
    const Vec3 sky = lit.at(Vec2(kWidth / 2, kHeight - 2));
    EXPECT_GT(sky.z, sky.x) << "the sky is blue";
    // The two ground points mirror each other across the box, so the shadow is the main difference
    // between them.
    const float shadowed = brightness(lit.at(pixelOf(camera, Vec3(1.1f, 0, 0))));
    const float open = brightness(lit.at(pixelOf(camera, Vec3(-1.1f, 0, 0))));
    EXPECT_LT(shadowed, open * 0.75f) << "ground behind the box from the sun lies in its shadow";

    QualitySettings::setShadows(false);
    render(kWidth, kHeight);
    EXPECT_FALSE(renderer->lastFrame().shadows);
    const Picture unshadowed = Picture::read(0, kWidth, kHeight);
    const float nowShadowed = brightness(unshadowed.at(pixelOf(camera, Vec3(1.1f, 0, 0))));
    // `open` still comes from the first picture, which ties the unshadowed ground to the
    // brightness it should have had there.
    EXPECT_GT(nowShadowed, open * 0.9f) << "with shadows off the ground there is lit";
    snapshot("box_no_shadows");
}

// The picture a camera drew into its texture.
Picture readTexture(const RenderTexture& texture) {
    // A texture's pixels are read through a framebuffer, as ES has no call that reads a texture
    // directly. The texture must already have been drawn, or its GL name is still 0.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glTexture(),
                           0);
    Picture picture = Picture::read(framebuffer, texture.width(), texture.height());
    // Picture::read resets the read binding only. The draw binding set above must go back to the
    // window too, or the next drawing could land in this framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

TEST_P(GlRenderTest, EveryLevelLightsTheBoxAndShadowsTheGroundItsOwnWay) {
    const Camera& camera = boxUnderTheSun();
    Light& lamp = addSun();
    lamp.lightType = LightType::Point;
    // The lamp is placed evenly between the two sampled faces: each centre is about 1.39 m away
    // and meets its light at the same angle. It favours neither, so the difference between them is
    // the sun's.
    lamp.transform().setPosition(Vec3(-1.2f, 0.4f, -1.2f));
    lamp.color = Color(0.2f, 0.2f, 1, 1);
    lamp.intensity = 3;
    lamp.range = 1.5f;
    for (size_t level = 0; level < QualitySettings::levels().size(); ++level) {
        QualitySettings::setQualityLevel(static_cast<int>(level));
        render(kWidth, kHeight);
        const Picture lit = Picture::read(0, kWidth, kHeight);
        const std::string name = QualitySettings::current().name;
        const Vec3 sunSide = lit.at(pixelOf(camera, Vec3(-0.5f, 0.5f, 0)));
        const Vec3 front = lit.at(pixelOf(camera, Vec3(0, 0.5f, -0.5f)));
        EXPECT_GT(sunSide.x, 3 * sunSide.y) << name << ": the box is red";
        EXPECT_GT(sunSide.x, front.x + 0.15f) << name << ": its side facing the sun is brighter";
        const Vec3 lampLit = lit.at(pixelOf(camera, Vec3(-1.2f, 0, -1.2f)));
        // About 2.4 m from the lamp and so beyond its range of 1.5, while the point for `lampLit`
        // is 0.4 m right below it.
        const Vec3 open = lit.at(pixelOf(camera, Vec3(-1.1f, 0, 1.2f)));
        EXPECT_GT(lampLit.z, open.z + 0.1f) << name << ": the blue lamp lights the ground by it";
        const float shadowed = brightness(lit.at(pixelOf(camera, Vec3(1.1f, 0, 0))));
        // Asks the settings instead of listing levels, so a level that gains or loses shadows is
        // still checked the right way.
        if (QualitySettings::shadowsEnabled())
            EXPECT_LT(shadowed, brightness(open) * 0.8f) << name << ": the box's shadow";
        else
            EXPECT_GT(shadowed, brightness(open) * 0.9f) << name << ": no shadows at this level";
    }
}

TEST_P(GlRenderTest, AMinimapCameraDrawsIntoItsTexture) {
    boxUnderTheSun();
    // 4 m over 64 pixels is 16 pixels a metre, so the box, half a metre each side of the middle,
    // covers about pixels 24 to 40.
    Camera& map = addMinimap("GlMap", 64, 2, Color(0, 0, 1, 1));
    render(kWidth, kHeight);
    ASSERT_NE(map.targetTexture->glTexture(), 0u);
    const Picture picture = readTexture(*map.targetTexture);
    const Vec3 middle = picture.at(Vec2(32, 32));
    EXPECT_GT(middle.x, middle.y + 0.3f) << "the box seen from above";
    const Vec3 corner = picture.at(Vec2(1, 1));
    EXPECT_LT(corner.x, 0.9f) << "the ground around it";
}

TEST_P(GlRenderTest, AGlowingEffectBrightensWhereItIs) {
    Camera& camera = addCamera("Main Camera", Vec3(0, 0, -5), Vec3(0));
    camera.clearFlags = CameraClearFlags::SolidColor;
    // On black, any brightness in the picture comes from the sparks.
    camera.backgroundColor = Color(0, 0, 0, 1);
    Scene& scene = engine.scene();
    scene.beginBatch();
    auto& sparks = scene.createObject("Sparks").addComponent<ParticleSystem>();
    sparks.transform().setPosition(Vec3(1, 0, 0));
    sparks.burstCount = 200;
    // With no steady emission and no speed, the burst is all there is and it stays where it
    // started.
    sparks.emissionRate = 0;
    sparks.startSpeed = 0;
    sparks.startSize = 0.5f;
    sparks.shapeRadius = 0.2f;
    sparks.startColor = Color(1, 0.6f, 0.2f, 1);
    sparks.additive = true;
    sparks.randomSeed = 5;
    scene.endBatch();
    // Steps the effect by hand before the picture is drawn, so that the burst has happened by
    // then.
    sparks.simulate(0.01f);
    render(kWidth, kHeight);
    const Picture picture = Picture::read(0, kWidth, kHeight);
    snapshot("sparks");
    EXPECT_GT(picture.at(pixelOf(camera, Vec3(1, 0, 0))).x, 0.5f);
    // Sparks start within 0.2 m of x 1 and are 0.5 m wide, so they end near x 0.55, well short of
    // this point.
    EXPECT_LT(brightness(picture.at(pixelOf(camera, Vec3(-1, 0, 0)))), 0.05f);
}

// The mean difference of two pictures of the same size, per channel, 0 to 1.
float meanDifference(const Picture& a, const Picture& b) {
    // Averages over all bytes, alpha included: if only red differs, by 51 everywhere, the result
    // is 51 / 4 / 255 = 0.05. `b` is indexed by the size of `a`, so it must not be smaller.
    double total = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
        total += std::abs(a.rgba[i] - b.rgba[i]);
    return static_cast<float>(total / static_cast<double>(a.rgba.size()) / 255.0);
}

TEST_P(GlRenderTest, AtALowerRenderScaleTheSceneIsDrawnSmallerAndStretchedOverTheScreen) {
    const Camera& camera = boxUnderTheSun();
    QualitySettings::setQualityLevel(5); // full size
    // Level 0 has no shadows, so they are switched off here as well; otherwise the comparison
    // would measure shadows along with scale.
    QualitySettings::setShadows(false);
    render(kWidth, kHeight);
    ASSERT_EQ(renderer->lastFrame().sceneWidth, kWidth);
    const Picture full = Picture::read(0, kWidth, kHeight);
    QualitySettings::setQualityLevel(0); // half size, no shadows
    render(kWidth, kHeight);
    EXPECT_EQ(renderer->lastFrame().sceneWidth, kWidth / 2);
    EXPECT_EQ(renderer->lastFrame().sceneHeight, kHeight / 2);
    const Picture half = Picture::read(0, kWidth, kHeight);
    snapshot("box_half_scale");

    const Vec3 box = half.at(pixelOf(camera, Vec3(0, 0.5f, -0.5f)));
    EXPECT_GT(box.x, 4 * box.y) << "the box is where it is at full size";
    // A half-size picture left unstretched would fill only the lower left quarter, which the two
    // right-hand corners would show.
    for (const Vec2 corner : {Vec2(2, 2), Vec2(kWidth - 3, kHeight - 3), Vec2(kWidth - 3, 2)})
        EXPECT_LT(glm::length(half.at(corner) - full.at(corner)), 0.1f)
            << "the stretched picture covers the screen, corner " << corner.x << " " << corner.y;
    // Both bounds matter: exactly 0 would mean that the scale changed nothing, and 0.02 allows
    // about 5 of 255 steps on average.
    const float apart = meanDifference(full, half);
    EXPECT_GT(apart, 0) << "edges soften at half size";
    EXPECT_LT(apart, 0.02f) << "the same picture, only softer";
}

TEST_P(GlRenderTest, AMinimapDrawingTheStaticOnceShowsWhatItShowedDrawingAllEachFrame) {
    // Houses on grey ground, a car among them; the map follows the car.
    auto grey =
        std::make_shared<Material>(Material{.name = "Grey", .color = Color(0.6f, 0.6f, 0.6f, 1)});
    auto red =
        std::make_shared<Material>(Material{.name = "Roof", .color = Color(0.9f, 0.1f, 0.1f, 1)});
    MeshRenderer& ground = addRenderer("Ground", Vec3(0), "plane");
    ground.transform().setLocalScale(Vec3(6));
    ground.material = grey;
    for (int i = 0; i < 6; ++i) {
        // Houses stand at x -20, -12, -4, 4, 12 and 20, in turn at z -4 and 5. The car drives at z
        // 1, in the gap between the rows, so no roof hides it from above.
        MeshRenderer& house =
            addRenderer("House" + std::to_string(i), Vec3(i * 8.0f - 20, 1, (i % 2) * 9.0f - 4));
        house.transform().setLocalScale(Vec3(4, 2, 4));
        house.material = red;
    }
    MeshRenderer& car = addRenderer("Car", Vec3(0, 0.5f, 0));
    car.material =
        std::make_shared<Material>(Material{.name = "Paint", .color = Color(0.1f, 0.2f, 0.9f, 1)});
    addSun(Vec3(60, 20, 0));
    Camera& map = addMinimap("StillMap", 96, 12, Color(0, 0.3f, 0, 1));
    QualitySettings::setShadows(false);

    std::vector<Picture> drawnWhole, drawnOnce;
    int bakingDraws = 0, laterDraws = 0;
    // The plain way runs first and gives the reference. Both rounds visit the same positions in
    // the same order, so pictures with equal index belong together.
    for (bool once : {false, true}) {
        for (int i = 0; i < 6; ++i)
            engine.scene()
                .find("House" + std::to_string(i))
                ->getComponent<MeshRenderer>()
                ->isStatic = once;
        ground.isStatic = once;
        map.drawStaticOnce = once;
        for (float x : {0.0f, 7.0f, -13.0f}) {
            car.transform().setPosition(Vec3(x, 0.5f, 1));
            // The map moves with the car, so each frame needs another part of the static picture
            // while the car stays in the middle.
            map.transform().setPosition(Vec3(x, 48, 1));
            render(kWidth, kHeight);
            (once ? drawnOnce : drawnWhole).push_back(readTexture(*map.targetTexture));
            // The first position counts as the baking frame; of the later two, the last one's
            // count remains.
            if (once)
                (x == 0 ? bakingDraws : laterDraws) = renderer->stats().drawCalls;
        }
    }
    // This test adds no camera but the map, so the front view is the map's.
    EXPECT_TRUE(renderer->lastFrame().views.front().backdrop);
    EXPECT_LT(laterDraws, bakingDraws) << "the picture is drawn in the first frame only";
    for (size_t i = 0; i < drawnWhole.size(); ++i) {
        EXPECT_LT(meanDifference(drawnWhole[i], drawnOnce[i]), 0.03f) << "frame " << i;
        // The map shows 24 m in 96 pixels, 4 to a metre, so the car covers about pixels 46 to 50
        // around the middle.
        const Vec3 middle = drawnOnce[i].at(Vec2(48, 48));
        EXPECT_GT(middle.z, middle.x + 0.3f) << "the car, drawn over the picture, frame " << i;
    }
}

TEST_P(GlRenderTest, ARecordKeepsEachFramesCountsAndItsPassesGpuTimes) {
    boxUnderTheSun();
    addMinimap("TimedMap", 64, 5, Color(0, 0, 0, 1));
    RenderRecord record;
    // The renderer is handed a pointer to a local, so it must be let go with nullptr before the
    // record goes out of scope.
    renderer->recordInto(&record);
    constexpr int kFrames = 8;
    for (int i = 0; i < kFrames; ++i) {
        render(kWidth, kHeight);
        // The test opens the Ui pass itself and gives it a small clear to time. That may measure
        // as nothing, which is why its check below accepts 0.
        renderer->beginPass(RenderPass::Ui);
        glClear(GL_DEPTH_BUFFER_BIT);
        renderer->endPass();
    }
    renderer->recordInto(nullptr);
    render(kWidth, kHeight);
    ASSERT_EQ(record.drawCalls.size(), static_cast<size_t>(kFrames)) << "none after it is let go";
    // stats() now describes the ninth, unrecorded frame; the scene has not changed, so its count
    // equals that of the last recorded one.
    EXPECT_EQ(record.drawCalls.back(), static_cast<float>(renderer->stats().drawCalls));
    // The ground is 2 triangles and the box 12, so two views make 28; the shadow pass takes the
    // count above that.
    EXPECT_GT(record.triangles.back(), 2 * 2 + 12 * 2) << "the ground and the box, twice";
    EXPECT_EQ(record.objects.back(), 4) << "the ground and the box, in each view";
    // Desktop GL 3.3 has timer queries; on ES they come with an extension.
    const bool timed = !GetParam() || epoxy_has_gl_extension("GL_EXT_disjoint_timer_query");
    EXPECT_EQ(record.gpuTimed, timed);
    if (!timed) {
        EXPECT_TRUE(record.gpuMs.empty());
        return;
    }
    // Each frame's results are read when its query slot comes round again.
    ASSERT_GE(record.gpuMs.size(), static_cast<size_t>(kFrames) - 4);
    // With 8 frames and at most 4 still waiting, at least 4 are checked here.
    for (const PassTimes& frame : record.gpuMs) {
        EXPECT_GT(frame[static_cast<size_t>(RenderPass::Shadow)], 0);
        // The minimap is what gives the Textures pass something to draw.
        EXPECT_GT(frame[static_cast<size_t>(RenderPass::Textures)], 0);
        EXPECT_GT(frame[static_cast<size_t>(RenderPass::Scene)], 0);
        EXPECT_GT(frame[static_cast<size_t>(RenderPass::ScaleUp)], 0) << "High draws at 0.75";
        EXPECT_GE(frame[static_cast<size_t>(RenderPass::Ui)], 0);
    }
}

// The names end each test's name, so a report shows which context failed.
INSTANTIATE_TEST_SUITE_P(Contexts, GlRenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OpenGLES3" : "OpenGL33"; });

} // namespace
} // namespace nf::testing
