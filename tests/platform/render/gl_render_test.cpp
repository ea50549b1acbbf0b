// Pictures drawn by the GL renderer into a real window. These need a display (for instance
// Xvfb with Mesa: `Xvfb :99 &` and DISPLAY=:99) and skip themselves without one, as under CTest,
// which runs SDL's dummy video driver. Set NF_RENDER_SNAPSHOT_DIR to keep the pictures.
#include "platform/render/particle_system.h"
#include "platform/render/png_file.h"
#include "platform/render/render_texture.h"
#include "render_scene_fixture.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <filesystem>
#include <unistd.h>

namespace nf::testing {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A window with a current GL context: OpenGL 3.3 core, or OpenGL ES 3.0 when asked.
class GlWindow {
public:
    explicit GlWindow(bool es) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem_ = SDL_GetError();
            return;
        }
        videoStarted_ = true;
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_)
            problem_ = SDL_GetError();
    }
    ~GlWindow() {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        if (videoStarted_) {
            SDL_GL_ResetAttributes();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    explicit operator bool() const { return context_ != nullptr; }
    const std::string& problem() const { return problem_; }

private:
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string problem_;
};

// Pixels of a GL framebuffer, bottom row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Vec3 at(Vec2 pixel) const {
        const int x = std::clamp(static_cast<int>(pixel.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(pixel.y), 0, height - 1);
        const std::uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }
    static Picture read(GLuint framebuffer, int width, int height) {
        Picture picture{width, height,
                        std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4)};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return picture;
    }
};

float brightness(Vec3 c) {
    return (c.x + c.y + c.z) / 3;
}

class GlRenderTest : public RenderSceneTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!window)
            GTEST_SKIP() << "no GL display: " << window.problem();
        renderer = makeGlRenderer();
        ASSERT_TRUE(renderer) << "the GL renderer did not start (see the log)";
        QualitySettings::setQualityLevel(3);
    }
    void TearDown() override { renderer.reset(); }

    // Keeps a picture of the screen where NF_RENDER_SNAPSHOT_DIR says, through the screenshot path.
    void snapshot(const std::string& name) {
        const char* dir = std::getenv("NF_RENDER_SNAPSHOT_DIR");
        const std::filesystem::path folder =
            dir ? std::filesystem::path(dir)
                : std::filesystem::temp_directory_path() / ("nf_gl_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + (GetParam() ? "_es" : "_gl") + ".png");
        std::string error;
        EXPECT_TRUE(readFramebufferToPng(file, kWidth, kHeight, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 100u);
        if (!dir)
            std::filesystem::remove_all(folder);
    }

    Vec2 pixelOf(const Camera& camera, Vec3 world) const {
        return Vec2(camera.worldToScreenPoint(world, kWidth, kHeight));
    }

    // A red box on grey ground seen from the front left, the sun shining from the -x side so
    // that it lights the box's left face and throws its shadow to +x.
    Camera& boxUnderTheSun() {
        Camera& camera = addCamera("Main Camera", Vec3(-3, 3, -5), Vec3(0));
        camera.transform().lookAt(Vec3(0, 0.3f, 0));
        addSun(Vec3(45, 90, 0));
        MeshRenderer& ground = addRenderer("Ground", Vec3(0), "plane");
        ground.material = std::make_shared<Material>(
            Material{.name = "Ground", .color = Color(0.7f, 0.7f, 0.7f, 1)});
        MeshRenderer& box = addRenderer("Box", Vec3(0, 0.5f, 0));
        box.material = std::make_shared<Material>(
            Material{.name = "Red", .color = Color(0.9f, 0.1f, 0.1f, 1)});
        return camera;
    }

    GlWindow window{GetParam()};
};

TEST_P(GlRenderTest, ABoxUnderTheSunIsLitAndCastsItsShadow) {
    const Camera& camera = boxUnderTheSun();
    render(kWidth, kHeight);
    EXPECT_TRUE(renderer->lastFrame().shadows);
    EXPECT_GT(renderer->stats().drawCalls, 2);
    const Picture lit = Picture::read(0, kWidth, kHeight);
    snapshot("box_under_sun");

    const Vec3 sunSide = lit.at(pixelOf(camera, Vec3(-0.5f, 0.5f, 0)));
    const Vec3 front = lit.at(pixelOf(camera, Vec3(0, 0.5f, -0.5f)));
    EXPECT_GT(sunSide.x, 4 * sunSide.y) << "the box is red";
    EXPECT_GT(front.x, 4 * front.y) << "the box is red";
    EXPECT_GT(sunSide.x, front.x + 0.2f) << "the side facing the sun is brighter";
    const Vec3 sky = lit.at(Vec2(kWidth / 2, kHeight - 2));
    EXPECT_GT(sky.z, sky.x) << "the sky is blue";
    const float shadowed = brightness(lit.at(pixelOf(camera, Vec3(1.1f, 0, 0))));
    const float open = brightness(lit.at(pixelOf(camera, Vec3(-1.1f, 0, 0))));
    EXPECT_LT(shadowed, open * 0.75f) << "ground behind the box from the sun lies in its shadow";

    QualitySettings::setShadows(false);
    render(kWidth, kHeight);
    EXPECT_FALSE(renderer->lastFrame().shadows);
    const Picture unshadowed = Picture::read(0, kWidth, kHeight);
    const float nowShadowed = brightness(unshadowed.at(pixelOf(camera, Vec3(1.1f, 0, 0))));
    EXPECT_GT(nowShadowed, open * 0.9f) << "with shadows off the ground there is lit";
    snapshot("box_no_shadows");
}

TEST_P(GlRenderTest, AMinimapCameraDrawsIntoItsTexture) {
    boxUnderTheSun();
    Camera& map = addCamera("MiniMap", Vec3(0, 48, 0), Vec3(90, 0, 0), -1);
    map.targetTexture = std::make_shared<RenderTexture>("GlMap", 64, 64);
    map.orthographic = true;
    map.orthographicSize = 2;
    map.clearFlags = CameraClearFlags::SolidColor;
    map.backgroundColor = Color(0, 0, 1, 1);
    render(kWidth, kHeight);
    const GLuint texture = map.targetTexture->glTexture();
    ASSERT_NE(texture, 0u);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const Picture picture = Picture::read(framebuffer, 64, 64);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    const Vec3 middle = picture.at(Vec2(32, 32));
    EXPECT_GT(middle.x, middle.y + 0.3f) << "the box seen from above";
    const Vec3 corner = picture.at(Vec2(1, 1));
    EXPECT_LT(corner.x, 0.9f) << "the ground around it";
}

TEST_P(GlRenderTest, AGlowingEffectBrightensWhereItIs) {
    Camera& camera = addCamera("Main Camera", Vec3(0, 0, -5), Vec3(0));
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 0, 1);
    Scene& scene = engine.scene();
    scene.beginBatch();
    auto& sparks = scene.createObject("Sparks").addComponent<ParticleSystem>();
    sparks.transform().setPosition(Vec3(1, 0, 0));
    sparks.burstCount = 200;
    sparks.emissionRate = 0;
    sparks.startSpeed = 0;
    sparks.startSize = 0.5f;
    sparks.shapeRadius = 0.2f;
    sparks.startColor = Color(1, 0.6f, 0.2f, 1);
    sparks.additive = true;
    sparks.randomSeed = 5;
    scene.endBatch();
    sparks.simulate(0.01f);
    render(kWidth, kHeight);
    const Picture picture = Picture::read(0, kWidth, kHeight);
    snapshot("sparks");
    EXPECT_GT(picture.at(pixelOf(camera, Vec3(1, 0, 0))).x, 0.5f);
    EXPECT_LT(brightness(picture.at(pixelOf(camera, Vec3(-1, 0, 0)))), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OpenGLES3" : "OpenGL33"; });

} // namespace
} // namespace nf::testing
