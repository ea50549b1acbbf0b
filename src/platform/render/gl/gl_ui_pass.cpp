/*
 * Turns a list of quads into a few indexed draws. draw() first brings the cached pictures in line
 * with the list, then sets the GL state, uploads the vertices and issues one call per run of
 * neighbouring quads with the same texture. upload() relies on draw() having bound the vertex
 * array and vertex buffer. Quads are drawn in list order without depth testing, so later ones
 * cover earlier ones.
 */
#include "platform/render/gl/gl_ui_pass.h"

#include "platform/render/gl/gl_context_loss.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/gl/gl_ui_shaders.h"
#include "platform/render/render_texture.h"

#include <array>
#include <cstddef>

namespace nf {
namespace {

// Also gives a run's place in the index buffer: quad 3 starts at index 18, which is byte 72 with
// 4-byte indices.
constexpr size_t kIndicesPerQuad = 6;

} // namespace

std::unique_ptr<GlUiPass> GlUiPass::create(std::string& error) {
    std::unique_ptr<GlUiPass> pass(new GlUiPass());
    // A failed shader build returns before any buffer, vertex array or texture is made; the
    // destructor then passes zeros to GL, which ignores them.
    if (!pass->init(error))
        return nullptr;
    return pass;
}

bool GlUiPass::init(std::string& error) {
    if (!program_.build("ui", uiShaders::kQuadVertex, uiShaders::kQuadFragment, error))
        return false;
    screenUniform_ = program_.uniform("u_screen");
    program_.use();
    // The sampler's unit is stored in the program, so setting it once is enough; draw() binds its
    // textures to that same unit 0.
    glUniform1i(program_.uniform("u_texture"), 0);
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so upload() can fill the index buffer with just the
    // vertex array bound. It does not record GL_ARRAY_BUFFER, which is why draw() binds that
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    struct Attribute {
        GLint size;
        size_t offset;
    };
    // An entry's position here is its attribute location, so the order must match the shader's
    // inputs 0 to 6.
    const std::array<Attribute, 7> attributes{{{2, offsetof(Vertex, position)},
                                               {2, offsetof(Vertex, shapeUv)},
                                               {2, offsetof(Vertex, textureUv)},
                                               {4, offsetof(Vertex, color)},
                                               {2, offsetof(Vertex, size)},
                                               {4, offsetof(Vertex, shape)},
                                               {2, offsetof(Vertex, fill)}}};
    for (GLuint i = 0; i < attributes.size(); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
    white_ = makeClampedTexture(1, 1, pixel.data());
    return true;
}

GlUiPass::~GlUiPass() {
    if (glObjectsLost())
        return;
    for (auto& [id, picture] : pictures_)
        glDeleteTextures(1, &picture.texture);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Stamps each listed picture with the number of this draw and deletes those with an older stamp:
// one listed in draw 5 but not in draw 6 still holds 5 and goes. Pixels are uploaded only when an
// id is first seen, so changed pixels need a new id.
void GlUiPass::keepPictures(const UiDrawList& list) {
    ++draws_;
    for (const UiPicture& p : list.pictures) {
        Picture& kept = pictures_[p.id];
        if (!kept.texture)
            kept.texture = makeClampedTexture(p.width, p.height, p.rgba);
        kept.lastList = draws_;
    }
    std::erase_if(pictures_, [&](auto& entry) {
        if (entry.second.lastList == draws_)
            return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

// A camera picture that has no GL texture yet falls through to the picture id and then to the
// white texel, so a quad always has a texture to bind.
GLuint GlUiPass::textureOf(const UiQuad& quad) const {
    if (quad.cameraPicture && quad.cameraPicture->glTexture())
        return quad.cameraPicture->glTexture();
    if (quad.pictureId) {
        const auto it = pictures_.find(quad.pictureId);
        if (it != pictures_.end())
            return it->second.texture;
    }
    return white_;
}

// All the quads' vertices in one upload; the index buffer, which only depends on the count,
// grows when there are more quads than ever before.
void GlUiPass::upload(const UiDrawList& list) {
    vertices_.clear();
    for (const UiQuad& q : list.quads)
        for (const UiVertex& c : q.corners)
            vertices_.push_back(
                Vertex{{c.position.x, c.position.y},
                       {c.shapeUv.x, c.shapeUv.y},
                       {c.textureUv.x, c.textureUv.y},
                       {q.color.x, q.color.y, q.color.z, q.color.w},
                       {q.sizePixels.x, q.sizePixels.y},
                       {static_cast<float>(q.shape), q.radiusPixels,
                        static_cast<float>(q.fillMethod), q.fillAmount},
                       {static_cast<float>(q.fillOrigin), q.fillClockwise ? 1.0f : 0.0f}});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    ++uploads_;
    if (list.quads.size() <= indexedQuads_)
        return;
    // At least doubling keeps rebuilds rare: with room for 10 quads, a list of 12 makes room for
    // 20 and a list of 30 makes room for 30.
    indexedQuads_ = std::max(list.quads.size(), indexedQuads_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * kIndicesPerQuad);
    // Corners bottom-left, bottom-right, top-left, top-right: two triangles sharing a diagonal.
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4)
        for (GLuint corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(first + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlUiPass::draw(const UiDrawList& list) {
    drawCalls_ = 0;
    uploads_ = 0;
    // Comes before the early return, so that an empty list also lets go of its pictures.
    keepPictures(list);
    if (list.quads.empty())
        return;
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glViewport(0, 0, static_cast<GLsizei>(list.screen.x), static_cast<GLsizei>(list.screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that the target's coverage stays right: alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2fv(screenUniform_, 1, &list.screen.x);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(list);

    size_t start = 0;
    while (start < list.quads.size()) {
        const GLuint texture = textureOf(list.quads[start]);
        size_t end = start + 1;
        // Only neighbours are joined, since sorting by texture would change what covers what:
        // textures A, A, B, A take three draw calls.
        while (end < list.quads.size() && textureOf(list.quads[end]) == texture)
            ++end;
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * kIndicesPerQuad),
                       GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(start * kIndicesPerQuad * sizeof(GLuint)));
        ++drawCalls_;
        start = end;
    }

    glBindVertexArray(0);
    glUseProgram(0);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
    if (!blend)
        glDisable(GL_BLEND);
}

} // namespace nf
