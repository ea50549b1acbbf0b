#pragma once
// The UI draw pass: every shown canvas of the engine's scenes, over the 3D picture, in drawing
// order (see ui_walk.h). The app makes the window and its GL context and calls:
//   UiRenderer ui(UiRenderer::Mode::Gl);   // with the GL 3.3 core / GLES 3 context current
//   each frame, after the 3D scene:  ui.draw(engine);
//   before the context goes:         ui.shutdown();
// Headless mode draws nothing and needs no GL. Texts are drawn into textures that are kept until
// the text or its style changes.
#include <memory>
#include <stdexcept>

namespace nf {

class Engine;

class UiRendererError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UiRenderer {
public:
    enum class Mode { Headless, Gl };

    // Gl mode builds its shader in the current context; throws UiRendererError if it cannot.
    explicit UiRenderer(Mode mode);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the current framebuffer, whose size is the Screen size. Leaves depth testing,
    // face culling and blending as it found them.
    void draw(Engine& engine);
    // Frees the GL objects (the context must still be current); later draws do nothing.
    void shutdown();

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
};

} // namespace nf
