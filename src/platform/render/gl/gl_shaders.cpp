#include "platform/render/gl/gl_shaders.h"

namespace nf::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec3 a_normal0;
layout(location = 9) in vec3 a_normal1;
layout(location = 10) in vec3 a_normal2;

uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;

void main() {
    vec4 world = mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0);
    vec3 normal = normalize(mat3(a_normal0, a_normal1, a_normal2) * a_normal);
    v_world = world.xyz;
    v_normal = normal;
    v_uv = a_uv;
    v_color = a_color;
    // Sampling the shadow map a little off the surface keeps lit faces from shadowing themselves.
    v_shadow = u_shadowMatrix * vec4(world.xyz + normal * u_shadowNormalOffset, 1.0);
    gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;
out vec4 o_color;

uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec2 u_tiling;
uniform sampler2D u_albedo;
uniform int u_unlit;
uniform float u_specular;
uniform float u_shininess;

uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
// Array sizes: kMaxDirectionalLightsPerView and kMaxPointLightsPerView (frame_plan.h).
uniform int u_directionalCount;
uniform vec3 u_directionalDirection[2];
uniform vec3 u_directionalRadiance[2];
uniform int u_pointCount;
uniform vec4 u_pointPositionRange[8];
uniform vec3 u_pointRadiance[8];

uniform sampler2DShadow u_shadowMap;
uniform int u_shadowMode; // 0 none, 1 hard, 2 soft; applies to directional light 0
uniform float u_shadowTexel;
uniform float u_shadowBias;

uniform vec3 u_fogColor;
uniform vec2 u_fogRange; // start, end in metres; end <= start: no fog

float sunShadow() {
    vec3 p = v_shadow.xyz / v_shadow.w;
    if (u_shadowMode == 0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    p.z -= u_shadowBias;
    if (u_shadowMode == 1)
        return texture(u_shadowMap, p);
    float d = u_shadowTexel * 0.75;
    return 0.25 * (texture(u_shadowMap, p + vec3(-d, -d, 0.0)) + texture(u_shadowMap, p + vec3(d, -d, 0.0)) +
                   texture(u_shadowMap, p + vec3(-d, d, 0.0)) + texture(u_shadowMap, p + vec3(d, d, 0.0)));
}

void main() {
    vec4 base = u_color * v_color * texture(u_albedo, v_uv * u_tiling);
    if (u_unlit != 0) {
        o_color = vec4(base.rgb + u_emission, base.a);
        return;
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 toEye = u_cameraPosition - v_world;
    float distance = length(toEye);
    toEye /= max(distance, 1e-4);

    vec3 diffuse = u_ambient * (0.8 + 0.2 * n.y);
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < u_directionalCount; ++i) {
        vec3 l = -u_directionalDirection[i];
        float facing = dot(n, l);
        if (facing <= 0.0)
            continue;
        float shade = i == 0 ? sunShadow() : 1.0;
        diffuse += u_directionalRadiance[i] * facing * shade;
        highlight += u_directionalRadiance[i] * pow(max(dot(n, normalize(l + toEye)), 0.0), u_shininess) * shade;
    }
    for (int i = 0; i < u_pointCount; ++i) {
        vec3 toLight = u_pointPositionRange[i].xyz - v_world;
        float reach = length(toLight);
        vec3 l = toLight / max(reach, 1e-4);
        float facing = dot(n, l);
        float x = clamp(1.0 - (reach * reach) / (u_pointPositionRange[i].w * u_pointPositionRange[i].w), 0.0, 1.0);
        if (facing <= 0.0 || x <= 0.0)
            continue;
        vec3 radiance = u_pointRadiance[i] * x * x;
        diffuse += radiance * facing;
        highlight += radiance * pow(max(dot(n, normalize(l + toEye)), 0.0), u_shininess);
    }
    vec3 color = base.rgb * diffuse + highlight * u_specular + u_emission;
    if (u_fogRange.y > u_fogRange.x)
        color = mix(color, u_fogColor, clamp((distance - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0));
    o_color = vec4(color, base.a);
}
)";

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

const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    // One triangle that covers the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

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
