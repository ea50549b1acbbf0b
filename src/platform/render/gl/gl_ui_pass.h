#pragma once
// Draws a UiDrawList over the current framebuffer: one upload of every quad's vertices a frame,
// then one draw call per run of quads that show the same texture. Keeps a GPU copy of each of
// the list's pictures until the list stops holding it.
//   auto ui = GlUiPass::create(error);   // with the GL 3.3 core / GLES 3 context current
//   each frame, after the 3D scene:  ui->draw(builder.build(engine));
// Owns GPU objects: destroy it while its context is still current, or, once that context is
// gone, inside a GlContextLost (gl_context_loss.h).
#include "platform/render/gl/gl_program.h"
#include "platform/render/ui_draw_list.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace nf {

class GlUiPass {
public:
    // Builds the UI shader in the current context; null, with the reason in `error`, if it
    // cannot.
    static std::unique_ptr<GlUiPass> create(std::string& error);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Draws into the current framebuffer, whose size is list.screen. Leaves depth testing, face
    // culling and blending as it found them.
    void draw(const UiDrawList& list);

    // Of the last draw: GL draw calls, and vertex buffer uploads (one when there are quads).
    int drawCalls() const { return drawCalls_; }
    int uploads() const { return uploads_; }

private:
    // One vertex as the shader reads it (see gl_ui_shaders.h).
    struct Vertex {
        float position[2], shapeUv[2], textureUv[2];
        float color[4];
        float size[2];
        float shape[4]; // shape, corner radius, fill method, fill amount
        float fill[2];  // fill origin, fill clockwise
    };
    struct Picture {
        GLuint texture = 0;
        std::uint64_t lastList = 0; // the draw that last listed it
    };

    GlUiPass() = default;
    bool init(std::string& error);
    void keepPictures(const UiDrawList& list);
    GLuint textureOf(const UiQuad& quad) const;
    void upload(const UiDrawList& list);

    GlProgram program_;
    GLint screenUniform_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    size_t indexedQuads_ = 0; // quads the index buffer holds indices for
    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    std::uint64_t draws_ = 0;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
    int uploads_ = 0;
};

} // namespace nf
