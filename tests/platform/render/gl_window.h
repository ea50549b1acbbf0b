#pragma once
// A window with a current GL context for the tests that draw, and the pixels read back.
// They draw through X11 (for instance Xvfb with Mesa's llvmpipe: scripts/test runs them under
// xvfb-run) even though the other tests run SDL's dummy video driver. Without a display they
// skip, unless NF_GL_TESTS=required (as in scripts/test), when that is a failure.
#include "platform/core/math.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nf::testing {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// While it lives, SDL's video starts on X11 when there is a display, over the dummy driver the
// other tests run: that one has no GL.
class X11VideoDriver {
public:
    X11VideoDriver() {
        if (std::getenv("DISPLAY"))
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }
    ~X11VideoDriver() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
    X11VideoDriver(const X11VideoDriver&) = delete;
    X11VideoDriver& operator=(const X11VideoDriver&) = delete;
};

// A window of kWidth x kHeight px with a current GL context: OpenGL 3.3 core, or OpenGL ES 3.0
// when asked.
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
        if (!context_) {
            problem_ = SDL_GetError();
            return;
        }
        // In the test report: which GL drew (llvmpipe under scripts/test), and which version.
        ::testing::Test::RecordProperty("gl_renderer",
                                        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        ::testing::Test::RecordProperty("gl_version",
                                        reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        if (es == epoxy_is_desktop_gl())
            problem_ =
                es ? "asked for OpenGL ES 3.0, got desktop GL" : "asked for desktop GL, got ES";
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
    explicit operator bool() const { return context_ != nullptr && problem_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    X11VideoDriver driver_;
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

inline float brightness(Vec3 c) {
    return (c.x + c.y + c.z) / 3;
}

// True where a missing display fails the GL tests instead of skipping them (NF_GL_TESTS=required).
inline bool glTestsRequired() {
    const char* wanted = std::getenv("NF_GL_TESTS");
    return wanted && std::string(wanted) == "required";
}

} // namespace nf::testing
