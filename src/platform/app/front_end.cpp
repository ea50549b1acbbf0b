#include "platform/app/front_end.h"

#include "platform/app/background.h"
#include "platform/app/gl_context_loss_hook.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_player.h"
#include "platform/input/input_recorder.h"
#include "platform/input/screen.h"
#include "platform/input/sdl_input.h"
#include "platform/render/gl/gl_context_loss.h"
#include "platform/render/gl/gl_ui_pass.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_draw_list_builder.h"

#include <SDL.h>
#include <cstdio>
#include <epoxy/gl.h>
#include <iostream>
#include <optional>

namespace nf {
namespace {

// What both front ends share: input from a recording (when playing one), the UI's pointer
// hand-off and the drawing of a frame.
class FrontEndBase : public FrontEnd {
public:
    FrontEndBase(const AppDescription& app, const AppOptions& options) : program_(app.program) {
        const std::string& replay =
            options.playFile.empty() ? options.timedemoFile : options.playFile;
        if (!replay.empty())
            player_.emplace(replay);
        if (!options.recordFile.empty())
            recorder_.emplace(options.recordFile);
    }

    bool inputFinished() const override {
        return player_ && !player_->endFrame() && lastFrame_ >= player_->lastFrame();
    }
    std::optional<long> recordingLength() const override {
        if (!player_ || !player_->endFrame())
            return std::nullopt;
        return static_cast<long>(*player_->endFrame());
    }
    void endRecording(long frames) override {
        if (recorder_)
            recorder_->end(frames);
    }

protected:
    // Hands this frame's window events to Input (the engine's input hand-off gives the UI its
    // pointer events); false when the player closed the game.
    bool takeInput(long frame, const std::function<void()>& live) {
        // A frame read again (while in the background) keeps what it read before: the frame
        // that runs at last sees all of it, as its replay does.
        if (frame != lastFrame_)
            Input::beginFrame();
        lastFrame_ = frame;
        if (player_)
            player_->play(frame);
        else
            live();
        return !Input::quitRequested();
    }

    void handPointersToUi(Engine& engine) {
        engine.addHandOff(Engine::HandOff::Input, this,
                          [&engine](float) { EventSystem::dispatchInput(engine); });
    }

    void drawFrame(Engine& engine, int width, int height) {
        renderer_->renderScene(engine.scene(), engine.persistentScene(), width, height);
        const UiDrawList& ui = uiList_.build(engine);
        renderer_->beginPass(RenderPass::Ui);
        ui_->draw(ui);
        renderer_->endPass();
    }

    bool replaying() const override { return player_.has_value(); }

protected:
    InputRecorder* recorder() { return recorder_ ? &*recorder_ : nullptr; }

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<GlUiPass> ui_;
    UiDrawListBuilder uiList_;
    std::unique_ptr<AudioDevice> audio_;
    std::string program_; // before each message

private:
    std::optional<InputPlayer> player_;
    std::optional<InputRecorder> recorder_;
    long lastFrame_ = -1;
};

class HeadlessFrontEnd : public FrontEndBase {
public:
    HeadlessFrontEnd(const AppDescription& app, const AppOptions& options)
        : FrontEndBase(app, options) {
        Screen::setSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    }
    void attach(Engine& engine) override {
        Input::reset();
        handPointersToUi(engine);
        audio_ = AudioDevice::openHeadless();
    }
    void detach(Engine& engine) override {
        engine.removeHandOff(this);
        audio_.reset();
    }
    bool pumpEvents(long frame) override {
        return takeInput(frame, [] {});
    }
    void waitWhileBackgrounded() override {}
    // Nothing is shown, so no frame is worked out either: cameras, renderers and the UI cost
    // nothing in a headless run.
    void present(Engine&) override {}
    void waitForNextFrame(int) override {}
    void recordRendering(RenderRecord*) override {}
    bool screenshot(const std::filesystem::path& file) override {
        std::cerr << program_
                  << ": a headless run draws no pictures; run without --headless to write "
                  << file.string() << "\n";
        return false;
    }
};

class WindowFrontEnd : public FrontEndBase {
public:
    WindowFrontEnd(const AppDescription& app, const AppOptions& options)
        : FrontEndBase(app, options) {
        try {
            open(app, options);
            // A recording starts with the surface's size: its replay lays the game out alike.
            if (InputRecorder* r = recorder())
                r->record(0, {.kind = InputEvent::Kind::Resize, .position = drawableSize()});
        } catch (const FrontEndError&) {
            // A failed start lets go of the video system and of what it had made, so the process
            // (a test, say) can start it again.
            close();
            throw;
        }
    }
    ~WindowFrontEnd() override {
        setAppWindow(nullptr);
        ui_.reset();
        renderer_.reset();
        audio_.reset();
        close();
    }

    void attach(Engine& engine) override {
        Input::reset();
        handPointersToUi(engine);
        Input::setMouseCaptureHandler(setSdlMouseCaptured);
        audio_ = AudioDevice::openDefault();
        makeDrawing();
    }
    void detach(Engine& engine) override {
        engine.removeHandOff(this);
        Input::setMouseCaptureHandler({});
        setSdlMouseCaptured(false);
    }

    bool pumpEvents(long frame) override {
        const bool open = takeInput(frame, [&] { pumpSdlEvents(window_, recorder(), frame); });
        if (!open)
            return false;
        if (replaying())
            followRecordedSize();
        // A recording plays on; the window still answers being closed.
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0)
            return false;
        return true;
    }
    void waitWhileBackgrounded() override { SDL_WaitEventTimeout(nullptr, 100); }

    void present(Engine& engine) override {
        if (takeGlContextLossRequest())
            replaceContext();
        else if (SDL_GL_GetCurrentContext() != context_)
            adoptCurrentContext();
        // The game may switch vertical sync (its night-event clock asks for 120 frames a second).
        if (Time::vSyncCount() != swapInterval_) {
            swapInterval_ = Time::vSyncCount();
            SDL_GL_SetSwapInterval(swapInterval_ > 0 ? 1 : 0);
        }
        const Vec2 size = drawableSize();
        drawFrame(engine, static_cast<int>(size.x), static_cast<int>(size.y));
        lastEngine_ = &engine;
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

    void recordRendering(RenderRecord* record) override {
        record_ = record;
        renderer_->recordInto(record);
    }

    bool screenshot(const std::filesystem::path& file) override {
        if (!lastEngine_) {
            std::cerr << program_ << ": no frame was drawn, so there is no screenshot\n";
            return false;
        }
        // The last frame is drawn again into the back buffer and read before any swap.
        const Vec2 size = drawableSize();
        drawFrame(*lastEngine_, static_cast<int>(size.x), static_cast<int>(size.y));
        logGlErrors();
        std::string error;
        if (!readFramebufferToPng(file, static_cast<int>(size.x), static_cast<int>(size.y),
                                  &error)) {
            std::cerr << program_ << ": cannot write the screenshot: " << error << "\n";
            return false;
        }
        return true;
    }

private:
    // The window and its GL context: desktop OpenGL 3.3 core, or with --gles the OpenGL ES 3.0
    // a phone has; the renderer draws the same on both.
    void open(const AppDescription& app, const AppOptions& options) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            throw FrontEndError(std::string("cannot start the video system: ") + SDL_GetError());
        // Controllers are announced as events from here on, those already plugged in first.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            logWarning(std::string("no game controllers: ") + SDL_GetError());
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(app.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window_)
            throw FrontEndError(std::string("cannot open the game window: ") + SDL_GetError());
        const char* wanted = options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3";
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw FrontEndError(std::string("cannot create an ") + wanted +
                                " context: " + SDL_GetError() +
                                (options.gles ? "" : " (--gles asks for OpenGL ES 3.0 instead)"));
        // A driver may hand out another kind than asked; the shaders are built for the kind
        // there is, but a run that asked for ES must really draw on ES.
        if (options.gles == epoxy_is_desktop_gl())
            throw FrontEndError(std::string("asked for an ") + wanted + " context, got " +
                                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        logDebug(std::string("drawing on ") +
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " (" +
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")");
        SDL_GL_SetSwapInterval(1);
        Screen::setSize(drawableSize());
        setAppWindow(window_);
    }
    // The renderer and the UI pass, made on the current context.
    void makeDrawing() {
        renderer_ = makeGlRenderer();
        if (!renderer_)
            throw FrontEndError("cannot draw with this OpenGL (see the error above)");
        renderer_->recordInto(record_); // a renderer made again goes on recording
        std::string error;
        ui_ = GlUiPass::create(error);
        if (!ui_)
            throw FrontEndError("cannot draw the UI: " + error);
    }

    // The context they were made in is gone, with every object in it: they go without deleting
    // anything, and new ones make it all again on the context now current as they draw.
    void remakeDrawing() {
        {
            const GlContextLost lost;
            ui_.reset();
            renderer_.reset();
        }
        makeDrawing();
        SDL_GL_SetSwapInterval(swapInterval_ > 0 ? 1 : 0);
        logDebug("the GL context was lost: every GPU object is made again");
    }

    // What a phone does to an app's context in the background (loseGlContextBeforeNextFrame).
    void replaceContext() {
        SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw FrontEndError(std::string("cannot make the GL context again: ") + SDL_GetError());
        remakeDrawing();
    }

    // SDL made a new context itself: on Android, when the old one could not be made current on
    // coming back from the background (it says so with SDL_RENDER_DEVICE_RESET).
    void adoptCurrentContext() {
        context_ = SDL_GL_GetCurrentContext();
        if (!context_)
            context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw FrontEndError(std::string("the GL context is gone: ") + SDL_GetError());
        remakeDrawing();
    }

    void close() {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    // GL keeps the first error of each kind until it is read, so one look after the run tells
    // whether any frame made a call this context refuses (one that desktop GL takes and ES
    // does not, say).
    static void logGlErrors() {
        for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%04x", error);
            logError(std::string("the GL refused a drawing call: error ") + code);
        }
    }

    // A played recording's resize sets the surface the game lays out for; the window takes that
    // size too (once asked, the window system has the last word), so the UI is drawn whole.
    void followRecordedSize() {
        if (Screen::size() == askedSize_ || Screen::size() == drawableSize())
            return;
        askedSize_ = Screen::size();
        int w = 1;
        int h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const Vec2 pixelsPerUnit =
            drawableSize() / Vec2(static_cast<float>(w), static_cast<float>(h));
        SDL_SetWindowSize(window_, static_cast<int>(askedSize_.x / pixelsPerUnit.x),
                          static_cast<int>(askedSize_.y / pixelsPerUnit.y));
    }

    Vec2 drawableSize() const {
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
    }

    SDL_Window* window_ = nullptr;
    RenderRecord* record_ = nullptr; // where the renderer keeps its frames (--stats)
    SDL_GLContext context_ = nullptr;
    Engine* lastEngine_ = nullptr;
    Vec2 askedSize_{0}; // [Units: px] the surface size last asked of the window for a replay
    int swapInterval_ = 1;
    Uint64 lastFrame_ = 0;
};

} // namespace

std::unique_ptr<FrontEnd> makeFrontEnd(const AppDescription& app, const AppOptions& options) {
    if (options.headless)
        return std::make_unique<HeadlessFrontEnd>(app, options);
    return std::make_unique<WindowFrontEnd>(app, options);
}

} // namespace nf
