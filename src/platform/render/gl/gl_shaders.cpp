/*
 * Holds the GLSL text for depth-only, sky, backdrop and particle drawing. The sky's vertex shader
 * needs no vertex buffer, and its v_ndc output also feeds the backdrop's fragment shader. The
 * depth and particle shaders read attributes at fixed locations, which the vertex arrays bound for
 * them must match.
 */
#include "platform/render/gl/gl_shaders.h"

namespace nf::shaders {

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0));
}
)";

const char* const kDepthFragment = R"(
void main() {}
)";

// gl_VertexID 0, 1 and 2 give p = (-1, -1), (3, -1) and (-1, 3), so three vertices cover the
// viewport. With z = w = 1 the depth is the farthest: against a buffer cleared to 1 it passes a
// less-or-equal test but not a less test.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    // One triangle that covers the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Below the horizon the ground colour is reached in full at dir.y = -0.25, where -dir.y * 4 is 1.
// u_toSun must have unit length, or the high powers of the dot product blow up or vanish.
const char* const kSkyFragment = R"(
in vec2 v_ndc;
out vec4 o_color;
uniform mat4 u_inverseViewProjection; // of the camera's turn only, without its position
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
void main() {
    vec4 p = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w);
    vec3 color = dir.y >= 0.0 ? mix(u_horizon, u_top, pow(dir.y, 0.55))
                              : mix(u_horizon, u_ground, pow(min(-dir.y * 4.0, 1.0), 0.5));
    float toward = max(dot(dir, u_toSun), 0.0);
    color += u_sunColor * (pow(toward, 1200.0) * 2.0 + pow(toward, 12.0) * 0.12);
    o_color = vec4(color, 1.0);
}
)";

const char* const kBackdropFragment = R"(
in vec2 v_ndc;
out vec4 o_color;
uniform mat4 u_ndcToPicture; // from the view's clip space to the picture's texture coordinates
uniform sampler2D u_picture;
void main() {
    vec2 uv = (u_ndcToPicture * vec4(v_ndc, 0.0, 1.0)).xy;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0)
        discard;
    vec4 color = texture(u_picture, uv);
    // Where nothing static was drawn the picture is empty: what the view cleared to shows.
    if (color.a == 0.0)
        discard;
    o_color = color;
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_positionSize;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_offset;
out vec4 v_color;
void main() {
    vec3 world = a_positionSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * a_positionSize.w;
    v_offset = a_corner * 2.0;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// Halfway out, at offset length 0.5, fade is 0.75 and alpha is scaled by 0.5625; from length 1
// outwards it is 0, which makes the quad look round.
const char* const kParticleFragment = R"(
in vec2 v_offset;
in vec4 v_color;
out vec4 o_color;
void main() {
    float fade = clamp(1.0 - dot(v_offset, v_offset), 0.0, 1.0);
    o_color = vec4(v_color.rgb, v_color.a * fade * fade);
}
)";

} // namespace nf::shaders
