/*
 * Source text of the UI's vertex and fragment stages. The vertex stage maps pixels to clip space
 * and hands each quad's style on unchanged; the fragment stage first cuts away what the fill
 * leaves out, then tints the texture and softens the shape's edge through alpha.
 */
#include "platform/render/gl/gl_ui_shaders.h"

namespace nf::uiShaders {

// Style outputs are flat because all corners of a quad carry the same values. Dividing by u_screen
// maps 0 to the screen size onto -1 to 1: x = 320 on a 1280 pixel screen becomes -0.5.
const char* const kQuadVertex = R"(
layout(location = 0) in vec2 a_position; // screen pixels, origin bottom-left
layout(location = 1) in vec2 a_shapeUv;  // 0..1 across the rectangle, from its bottom-left
layout(location = 2) in vec2 a_textureUv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_size;
layout(location = 5) in vec4 a_shape; // shape, corner radius, fill method, fill amount
layout(location = 6) in vec2 a_fill;  // fill origin, fill clockwise

uniform vec2 u_screen;

out vec2 v_shapeUv;
out vec2 v_textureUv;
flat out vec4 v_color;
flat out vec2 v_size;
flat out vec4 v_shape;
flat out vec2 v_fill;

void main() {
    v_shapeUv = a_shapeUv;
    v_textureUv = a_textureUv;
    v_color = a_color;
    v_size = a_size;
    v_shape = a_shape;
    v_fill = a_fill;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In coverage, d is the distance to the edge in pixels, negative inside, so alpha is 0.5 on the
// edge and full half a pixel within. The corner radius is capped at half the shorter side. For a
// radial fill from the bottom, a point straight to the right lies 0.25 of a turn away
// counter-clockwise and 0.75 clockwise. A full amount returns early, so rounding in the angle
// cannot leave a gap.
const char* const kQuadFragment = R"(
in vec2 v_shapeUv;
in vec2 v_textureUv;
flat in vec4 v_color;
flat in vec2 v_size;  // the rectangle in screen pixels
flat in vec4 v_shape; // shape (0 rectangle, 1 rounded, 2 circle), corner radius in screen
                      // pixels, fill method (0 none, 1 horizontal, 2 vertical, 3 radial), amount
flat in vec2 v_fill;  // fill origin, fill clockwise

uniform sampler2D u_texture;

out vec4 o_color;

const float kTurn = 6.28318530718;

// How much of this pixel the shape covers, with a one-pixel soft edge.
float coverage(int shape) {
    vec2 halfSize = v_size * 0.5;
    if (shape == 1) {
        float r = min(v_shape.y, min(halfSize.x, halfSize.y));
        vec2 q = abs(v_shapeUv * v_size - halfSize) - (halfSize - r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        return clamp(0.5 - d, 0.0, 1.0);
    }
    if (shape == 2) {
        float d = (length((v_shapeUv - 0.5) * 2.0) - 1.0) * min(halfSize.x, halfSize.y);
        return clamp(0.5 - d, 0.0, 1.0);
    }
    return 1.0;
}

bool filled(int method, float amount, int origin, bool clockwise) {
    if (method == 1)
        return (origin == 0 ? v_shapeUv.x : 1.0 - v_shapeUv.x) <= amount;
    if (method == 2)
        return (origin == 0 ? v_shapeUv.y : 1.0 - v_shapeUv.y) <= amount;
    if (method == 3) {
        if (amount >= 1.0)
            return true;
        vec2 d = v_shapeUv - 0.5;
        // Origins bottom, right, top, left; angles turn counter-clockwise from the origin.
        float start = radians(-90.0 + 90.0 * float(origin));
        float angle = atan(d.y, d.x) - start;
        if (clockwise)
            angle = -angle;
        return mod(angle, kTurn) / kTurn <= amount;
    }
    return true;
}

void main() {
    if (!filled(int(v_shape.z + 0.5), v_shape.w, int(v_fill.x + 0.5), v_fill.y > 0.5))
        discard;
    vec4 color = v_color * texture(u_texture, v_textureUv);
    color.a *= coverage(int(v_shape.x + 0.5));
    if (color.a <= 0.0)
        discard;
    o_color = color;
}
)";

} // namespace nf::uiShaders
