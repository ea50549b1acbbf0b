/*
 * Holds the GLSL source of the UI quad. The vertex stage maps pixels to clip space and passes both
 * sets of coordinates on; the fragment stage cuts the fill, multiplies colour by texture and
 * softens the shape's edge through alpha.
 */
#include "platform/ui/ui_shaders.h"

namespace nf::uiShaders {

// Dividing by the screen size gives 0 to 1, stretched to -1 to 1: x = 960 on a screen 1920 wide
// lands at 0, the middle. The attribute locations must match the renderer's vertex layout.
const char* const kQuadVertex = R"(
layout(location = 0) in vec2 a_position; // screen pixels, origin bottom-left
layout(location = 1) in vec2 a_shapeUv;  // 0..1 across the rectangle, from its bottom-left
layout(location = 2) in vec2 a_textureUv;

uniform vec2 u_screen;

out vec2 v_shapeUv;
out vec2 v_textureUv;

void main() {
    v_shapeUv = a_shapeUv;
    v_textureUv = a_textureUv;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The rounded shape uses a signed distance in pixels, negative inside. For 100 by 40 with radius
// 10, the middle of the right edge has q = (10, -10) and d = 0, so it is half covered; the outer
// corner has d of about 4.1 and vanishes. The radius is capped at half the shorter side. A radial
// fill of 0.25 from origin 2, clockwise, keeps the quarter from the top round to the right.
const char* const kQuadFragment = R"(
in vec2 v_shapeUv;
in vec2 v_textureUv;

uniform vec4 u_color;
uniform vec2 u_size;      // the rectangle in screen pixels
uniform int u_shape;      // 0 rectangle, 1 rounded rectangle, 2 circle
uniform float u_radius;   // corner radius in screen pixels
uniform int u_fillMethod; // 0 none, 1 horizontal, 2 vertical, 3 radial
uniform float u_fillAmount;
uniform int u_fillOrigin;
uniform int u_fillClockwise;
uniform sampler2D u_texture;

out vec4 o_color;

const float kTurn = 6.28318530718;

// How much of this pixel the shape covers, with a one-pixel soft edge.
float coverage() {
    vec2 halfSize = u_size * 0.5;
    if (u_shape == 1) {
        float r = min(u_radius, min(halfSize.x, halfSize.y));
        vec2 q = abs(v_shapeUv * u_size - halfSize) - (halfSize - r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        return clamp(0.5 - d, 0.0, 1.0);
    }
    if (u_shape == 2) {
        float d = (length((v_shapeUv - 0.5) * 2.0) - 1.0) * min(halfSize.x, halfSize.y);
        return clamp(0.5 - d, 0.0, 1.0);
    }
    return 1.0;
}

bool filled() {
    if (u_fillMethod == 1)
        return (u_fillOrigin == 0 ? v_shapeUv.x : 1.0 - v_shapeUv.x) <= u_fillAmount;
    if (u_fillMethod == 2)
        return (u_fillOrigin == 0 ? v_shapeUv.y : 1.0 - v_shapeUv.y) <= u_fillAmount;
    if (u_fillMethod == 3) {
        if (u_fillAmount >= 1.0)
            return true;
        vec2 d = v_shapeUv - 0.5;
        // Origins bottom, right, top, left; angles turn counter-clockwise from the origin.
        float start = radians(-90.0 + 90.0 * float(u_fillOrigin));
        float angle = atan(d.y, d.x) - start;
        if (u_fillClockwise != 0)
            angle = -angle;
        return mod(angle, kTurn) / kTurn <= u_fillAmount;
    }
    return true;
}

void main() {
    if (!filled())
        discard;
    vec4 color = u_color * texture(u_texture, v_textureUv);
    color.a *= coverage();
    if (color.a <= 0.0)
        discard;
    o_color = color;
}
)";

} // namespace nf::uiShaders
