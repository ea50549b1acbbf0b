#pragma once
// What the main loop needs of the outside world: events in, pictures and sound out. The window
// front end has an SDL window with an OpenGL context and the sound device; the headless one has
// neither and steps with a fixed frame time.
#include "platform/app/command_line.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace nf {

class Engine;
struct RenderRecord;

class FrontEndError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Hooks the engine up to drawing, sound and input (after the engine exists, before the
    // first scene loads) and lets go of it again.
    virtual void attach(Engine& engine) = 0;
    virtual void detach(Engine& engine) = 0;
    // Reads this frame's input (live, or from a recording). False when the player closed the game.
    virtual bool pumpEvents(long frameIndex) = 0;
    // True when the input comes from a played recording, not from the window.
    virtual bool replaying() const = 0;
    // While the app is in the background: waits a little for the window's next event.
    virtual void waitWhileBackgrounded() = 0;
    // Draws the frame and updates sound.
    virtual void present(Engine& engine) = 0;
    // Sleeps so that frames come no faster than `targetFrameRate` (-1: the display's rate).
    virtual void waitForNextFrame(int targetFrameRate) = 0;
    // True when a played recording without an end line has no more input.
    virtual bool inputFinished() const = 0;
    // How many frames the played recording holds, when its end line says so.
    virtual std::optional<long> recordingLength() const = 0;
    // The run stopped after `frames` frames: a recording being made says so in its last line.
    virtual void endRecording(long frames) = 0;
    // Writes the last frame drawn as a PNG; false (with a message on stderr) when it cannot.
    virtual bool screenshot(const std::filesystem::path& file) = 0;
    // Keeps each drawn frame's figures in `record` (a headless run draws none).
    virtual void recordRendering(RenderRecord* record) = 0;
};

std::unique_ptr<FrontEnd> makeFrontEnd(const AppDescription& app, const AppOptions& options);

} // namespace nf
