#include "platform/app/front_end.h"

#include "platform/scene/engine.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <iostream>

namespace nf {
namespace {

class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(const AppOptions& options) : options_(options) {}
    void attach(Engine&) override {}
    void detach(Engine&) override {}
    bool pumpEvents(long) override { return true; }
    bool backgrounded() const override { return false; }
    void waitWhileBackgrounded() override {}
    void present(Engine&) override {}
    void waitForNextFrame(int) override {}
    bool inputFinished() const override { return false; }
    bool screenshot(const std::filesystem::path& file) override {
        std::cerr << "nightfall: no screenshot of a headless run (" << file.string() << ")\n";
        return false;
    }

private:
    const AppOptions& options_;
};

class WindowFrontEnd : public FrontEnd {
public:
    explicit WindowFrontEnd(const AppOptions& options) : options_(options) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            throw FrontEndError(std::string("cannot start the video system: ") + SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Nightfall Strike", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window_)
            throw FrontEndError(std::string("cannot open the game window: ") + SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw FrontEndError(std::string("cannot create an OpenGL 3.3 context: ") +
                                SDL_GetError());
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowFrontEnd() override {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void attach(Engine&) override {}
    void detach(Engine&) override {}

    bool pumpEvents(long) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT)
                return false;
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    background_ = true;
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                         e.window.event == SDL_WINDOWEVENT_SHOWN)
                    background_ = false;
            }
        }
        return true;
    }
    bool backgrounded() const override { return background_; }
    void waitWhileBackgrounded() override { SDL_WaitEventTimeout(nullptr, 100); }
    void present(Engine&) override {
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.45f, 0.62f, 0.85f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
    }
    void waitForNextFrame(int targetFrameRate) override {
        if (targetFrameRate <= 0)
            return;
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 frameTicks = frequency / static_cast<Uint64>(targetFrameRate);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (lastFrame_ && now - lastFrame_ < frameTicks)
            SDL_Delay(static_cast<Uint32>((frameTicks - (now - lastFrame_)) * 1000 / frequency));
        lastFrame_ = SDL_GetPerformanceCounter();
    }
    bool inputFinished() const override { return false; }
    bool screenshot(const std::filesystem::path& file) override {
        std::cerr << "nightfall: screenshots are not available yet (" << file.string() << ")\n";
        return false;
    }

private:
    const AppOptions& options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool background_ = false;
    Uint64 lastFrame_ = 0;
};

} // namespace

std::unique_ptr<FrontEnd> makeFrontEnd(const AppOptions& options) {
    if (options.headless)
        return std::make_unique<HeadlessFrontEnd>(options);
    return std::make_unique<WindowFrontEnd>(options);
}

} // namespace nf
