#pragma once
// The UI of one frame as screen quads in drawing order (later ones on top), worked out without
// a GPU by the UI (ui/ui_draw_list_builder.h) and drawn by the GL back-end with one buffer
// upload (gl/gl_ui_pass.h). Each quad is a patch of colour, optionally rounded or round, cut by
// a fill and multiplied by a texture: a camera's picture or pixels made on the CPU (a text).
#include "platform/core/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nf {

class RenderTexture;

// Pixels made on the CPU for the UI to show. A new picture gets a new id, so the GPU copies
// each one once.
struct UiPicture {
    std::uint64_t id = 0;
    int width = 0, height = 0;          // [Units: px]
    const std::uint8_t* rgba = nullptr; // 8 bits a channel, rows from the top
};

struct UiVertex {
    Vec2 position{0};  // [Units: px] on the screen, origin bottom-left
    Vec2 shapeUv{0};   // [0, 1] across the rectangle, from its bottom-left
    Vec2 textureUv{0}; // [0, 1]
};

struct UiQuad {
    // Bottom-left, bottom-right, top-left, top-right (a triangle strip's order); a turned
    // rectangle has turned corners.
    std::array<UiVertex, 4> corners;
    Color color{1};
    Vec2 sizePixels{0};     // [Units: px] the rectangle's size on the screen, for soft edges
    int shape = 0;          // as ImageShape: 0 rectangle, 1 rounded rectangle, 2 circle
    float radiusPixels = 0; // [Units: px] corner radius of a rounded rectangle
    int fillMethod = 0;     // as FillMethod: 0 none, 1 horizontal, 2 vertical, 3 radial
    float fillAmount = 1;   // [0, 1]
    int fillOrigin = 0;     // [0, 3] see FillMethod
    bool fillClockwise = true;
    // What the colour multiplies: a camera's picture, else the picture of that id, else white.
    const RenderTexture* cameraPicture = nullptr;
    std::uint64_t pictureId = 0;
};

struct UiDrawList {
    Vec2 screen{0}; // [Units: px] the framebuffer the quads are placed in
    std::vector<UiQuad> quads;
    // Every picture the UI holds, shown this frame or not; the GPU lets go of the others.
    std::vector<UiPicture> pictures;
};

} // namespace nf
