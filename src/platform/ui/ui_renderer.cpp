/*
 * Paints images and texts as textured quads, one draw call per quad, through a single shader and a
 * one-quad vertex buffer. draw() sets the GL state and bindings, then walks the shown UI and hands
 * each enabled Image or Text to Gl, which turns it into a Quad and a DrawStyle for drawQuad().
 * Text goes through a cache of textures keyed by component, which is cleared of vanished owners
 * after the walk. Gl owns the GL objects, so its constructor and destructor both need the context
 * current.
 */
#include "platform/ui/ui_renderer.h"

#include "platform/render/gl/gl_program.h"
#include "platform/render/render_texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/ui/text_raster.h"
#include "platform/ui/ui_shaders.h"
#include "platform/ui/ui_walk.h"

#include <array>
#include <epoxy/gl.h>
#include <map>
#include <string>

namespace nf {
namespace {

// Uploaded as raw bytes: the three fields are attributes 0, 1 and 2 in this order, so a change
// here must be matched in the attribute setup and the vertex shader.
struct Vertex {
    Vec2 position;
    // Runs 0 to 1 from the bottom-left whatever the texture's row order, so shapes and fills are
    // not affected by a flip.
    Vec2 shapeUv;
    Vec2 textureUv;
};

// A quad's corners in the order a triangle strip wants: bottom-left, bottom-right, top-left,
// top-right.
using Quad = std::array<Vertex, 4>;

// The uniforms of one quad. The defaults give an opaque white rectangle without a fill, so a
// caller sets only what differs.
struct DrawStyle {
    Color color{1};
    Vec2 sizePixels{0};
    int shape = 0;
    float radiusPixels = 0;
    int fillMethod = 0;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    GLuint texture = 0; // 0: plain white
};

// A text's texture and what it was drawn from.
struct TextTexture {
    // Checked along with the map key, because the key is a bare address that a later Text could be
    // given again.
    Ref<const Text> owner;
    std::string text;
    int rasterSize = 0;
    bool bold = false;
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    GLuint texture = 0;
    Vec2 size{0}; // [Units: px]
};

// Places a box of `size` inside `box` by splitting the alignment's value into a column and a row.
// Value 5 gives column 2 and row 1, so right and middle. As y points up, the top row starts at the
// upper edge less the height.
Vec2 alignedMin(TextAlignment a, const UiRect& box, Vec2 size) {
    const int column = static_cast<int>(a) % 3; // left, centre, right
    const int row = static_cast<int>(a) / 3;    // top, middle, bottom
    const float x = column == 0   ? box.min.x
                    : column == 1 ? box.center().x - size.x * 0.5f
                                  : box.max().x - size.x;
    const float y = row == 0   ? box.max().y - size.y
                    : row == 1 ? box.center().y - size.y * 0.5f
                               : box.min.y;
    return {x, y};
}

} // namespace

struct UiRenderer::Gl {
    GlProgram program;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint white = 0;
    std::map<const Text*, TextTexture> texts;

    Gl() {
        std::string error;
        // Comes before the raw handles are generated: a throw from a constructor skips ~Gl, so
        // nothing made below could be freed.
        if (!program.build("ui", uiShaders::kQuadVertex, uiShaders::kQuadFragment, error))
            throw UiRendererError("cannot build the UI shader: " + error);
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Reserves room for one quad without filling it; drawQuad() overwrites the same storage
        // for each draw.
        glBufferData(GL_ARRAY_BUFFER, sizeof(Quad), nullptr, GL_DYNAMIC_DRAW);
        for (GLuint i = 0; i < 3; ++i) {
            glEnableVertexAttribArray(i);
            // Attribute i begins i Vec2s into the vertex, at bytes 0, 8 and 16 of 24. The call
            // also records the bound buffer in the vertex array, so the buffer must be bound
            // first.
            glVertexAttribPointer(i, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(i * sizeof(Vec2)));
        }
        glBindVertexArray(0);
        const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
        // Lets the shader sample a texture in every case: white times the colour leaves the colour
        // as it is.
        white = makeTexture(1, 1, pixel.data());
    }

    ~Gl() {
        for (auto& [text, entry] : texts)
            glDeleteTextures(1, &entry.texture);
        glDeleteTextures(1, &white);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
    }

    static GLuint makeTexture(int width, int height, const std::uint8_t* rgba) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // GL's default minifying filter expects mipmaps. With just level 0 uploaded, the texture
        // would count as incomplete without this line.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    // Relies on draw() having made the program current and bound the vertex array, the buffer and
    // texture unit 0. It sets the whole style each time, so nothing carries over from the quad
    // before.
    void drawQuad(const Quad& quad, const DrawStyle& s) {
        glUniform4fv(program.uniform("u_color"), 1, &s.color.x);
        glUniform2fv(program.uniform("u_size"), 1, &s.sizePixels.x);
        glUniform1i(program.uniform("u_shape"), s.shape);
        glUniform1f(program.uniform("u_radius"), s.radiusPixels);
        glUniform1i(program.uniform("u_fillMethod"), s.fillMethod);
        glUniform1f(program.uniform("u_fillAmount"), s.fillAmount);
        glUniform1i(program.uniform("u_fillOrigin"), s.fillOrigin);
        glUniform1i(program.uniform("u_fillClockwise"), s.fillClockwise ? 1 : 0);
        // Binds here rather than earlier because makeTexture() leaves its own texture bound when a
        // text has just been rasterized.
        glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : white);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(Quad), quad.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    // The rectangle `local` of `space` on the screen, with texture coordinates for a texture
    // whose first row is its top (`flipped`) or its bottom.
    static Quad quadOf(const UiSpace& space, const UiRect& local, bool flipped) {
        const Vec2 lo = local.min;
        const Vec2 hi = local.max();
        const float bottomV = flipped ? 1.0f : 0.0f;
        const float topV = flipped ? 0.0f : 1.0f;
        // Maps the four corners separately, so a rotated space gives a rotated quad while the
        // shape coordinates stay upright within it.
        return {{{space.screenPoint(lo), {0, 0}, {0, bottomV}},
                 {space.screenPoint({hi.x, lo.y}), {1, 0}, {1, bottomV}},
                 {space.screenPoint({lo.x, hi.y}), {0, 1}, {0, topV}},
                 {space.screenPoint(hi), {1, 1}, {1, topV}}}};
    }

    void drawImage(const Image& image, const UiSpace& space) {
        const Vec2 ppu = space.pixelsPerUnit();
        DrawStyle s;
        s.color = image.drawnColor();
        if (s.color.w <= 0)
            return; // a transparent area that only catches pointers
        // The size along the rectangle's own axes, not its bounds on the screen, so rotation does
        // not change how corners are rounded.
        s.sizePixels = space.rect.size * ppu;
        s.shape = static_cast<int>(image.shape);
        // The smaller scale applies when the axes differ: a radius of 10 units at 2 by 1 pixels
        // per unit becomes 10 pixels.
        s.radiusPixels = image.cornerRadius * std::min(ppu.x, ppu.y);
        s.fillMethod = static_cast<int>(image.fillMethod);
        s.fillAmount = image.fillAmount;
        s.fillOrigin = image.fillOrigin;
        s.fillClockwise = image.fillClockwise;
        if (const RenderTexture* picture = image.texture.get())
            s.texture = picture->glTexture();
        drawQuad(quadOf(space, space.rect, false), s);
    }

    void drawText(const Text& text, const UiSpace& space) {
        const Vec2 ppu = space.pixelsPerUnit();
        const float pixels = text.fontSize * ppu.y;
        if (text.text.empty() || pixels < 1)
            return;
        const int rasterSize = rasterFontSize(pixels);
        // Corrects for a raster size that differs from the wanted one. For 30 wanted pixels and a
        // raster size of 40 this is 0.75.
        const float shrink = pixels / static_cast<float>(rasterSize); // raster px to screen px
        // Wrapping happens in raster pixels, so the width is divided by the same factor: a 300
        // pixel wide rectangle at 0.75 wraps at 400. Zero stands for no wrapping.
        const int wrapWidth = text.wrap ? static_cast<int>(space.rect.size.x * ppu.x / shrink) : 0;
        const TextTexture& drawn = textTexture(text, rasterSize, wrapWidth);
        // An empty raster leaves texture 0, which drawQuad() would replace with white, showing a
        // solid block in place of the text.
        if (!drawn.texture)
            return;
        // Back to the object's own units, because quadOf() applies the full map to the screen
        // again.
        const Vec2 localSize = drawn.size * shrink / ppu;
        const UiRect box{alignedMin(text.alignment, space.rect, localSize), localSize};
        DrawStyle s;
        s.color = text.drawnColor();
        s.sizePixels = drawn.size * shrink;
        s.texture = drawn.texture;
        drawQuad(quadOf(space, box, true), s);
    }

    // Returns the cached texture while everything that shapes the raster is unchanged. Colour is
    // not compared, since it is applied as a uniform and a fading text needs no new raster. The
    // reference points into a std::map, so adding other entries does not move it.
    const TextTexture& textTexture(const Text& text, int rasterSize, int wrapWidth) {
        TextTexture& entry = texts[&text];
        if (entry.owner.get() == &text && entry.text == text.text &&
            entry.rasterSize == rasterSize && entry.bold == text.bold &&
            entry.wrapWidth == wrapWidth && entry.alignment == text.alignment)
            return entry;
        // For an entry just created by the lookup this is 0, which GL ignores.
        glDeleteTextures(1, &entry.texture);
        // Resets the texture and size to zero too, so a text with an empty raster is remembered as
        // such and not rasterized again each frame.
        entry = TextTexture{&text, text.text, rasterSize, text.bold, wrapWidth, text.alignment};
        const TextRaster raster =
            rasterizeText(text.text, rasterSize, text.bold, wrapWidth, text.alignment);
        if (raster.width > 0 && raster.height > 0) {
            entry.texture = makeTexture(raster.width, raster.height, raster.rgba.data());
            entry.size = {static_cast<float>(raster.width), static_cast<float>(raster.height)};
        }
        return entry;
    }

    void forgetGoneTexts() {
        for (auto it = texts.begin(); it != texts.end();)
            if (!it->second.owner) {
                glDeleteTextures(1, &it->second.texture);
                // Erasing invalidates the iterator, so the loop goes on from the one returned.
                it = texts.erase(it);
            } else {
                ++it;
            }
    }
};

UiRenderer::UiRenderer(Mode mode) {
    if (mode == Mode::Gl)
        gl_ = std::make_unique<Gl>();
}

// Defined here because destroying the unique_ptr needs the complete Gl type, which the header only
// declares.
UiRenderer::~UiRenderer() = default;

void UiRenderer::shutdown() {
    gl_.reset();
}

void UiRenderer::draw(Engine& engine) {
    if (!gl_)
        return;
    // These three switches are put back at the end. The viewport, the blend function and the
    // current program stay as this pass sets them.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const Vec2 screen = Screen::size();
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glUniform calls act on the current program, so this must come before the uniforms below and
    // those in drawQuad().
    gl_->program.use();
    glUniform2fv(gl_->program.uniform("u_screen"), 1, &screen.x);
    glUniform1i(gl_->program.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vbo);

    // With depth testing off, the order of the walk alone decides what covers what. Several
    // graphics on one object are drawn in component order.
    walkShownUi(engine, [this](GameObject& object, const UiSpace& space) {
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get()))
                gl_->drawImage(*image, space);
            else if (const auto* text = dynamic_cast<const Text*>(c.get()))
                gl_->drawText(*text, space);
        }
    });
    gl_->forgetGoneTexts();

    glBindVertexArray(0);
    // Depth and culling were switched off above and blending on, so each needs a call only if it
    // was the other way before.
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
    if (!blend)
        glDisable(GL_BLEND);
}

} // namespace nf
