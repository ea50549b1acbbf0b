/*
 * Assembles the GLSL of the lit program from three pieces: shared lighting, a vertex body and a
 * fragment body. Their `#if` blocks are settled by the `#define` lines put in front. The lighting
 * goes into one stage only, the vertex stage when perVertex is set and the fragment stage
 * otherwise, and into neither when unlit. It keeps directional light 0 apart from the others,
 * because the shadow dims that light alone and is looked up per pixel either way. Both stages must
 * be made from the same features, or the outputs of one would not match the inputs of the other.
 */
#include "platform/render/gl/gl_lit_shaders.h"

namespace nf::shaders {
namespace {

// Lighting, shared by the vertex stage (PER_VERTEX) and the fragment stage (otherwise).
const char* const kLighting = R"(
uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform float u_shininess;
// Array sizes: kMaxDirectionalLightsPerView and kMaxPointLightsPerView (frame_plan.h).
uniform int u_directionalCount;
uniform vec3 u_directionalDirection[2];
uniform vec3 u_directionalRadiance[2];
#if POINT_LIGHTS
uniform int u_pointCount;
uniform vec4 u_pointPositionRange[8];
uniform vec3 u_pointRadiance[8];
#endif

// The light on a surface, the sun's apart: its shadow falls on that part alone.
struct Lit {
    vec3 diffuse;   // every light but the sun, the ambient light included
    vec3 highlight;
    vec3 sunDiffuse;
    vec3 sunHighlight;
};

Lit lightAt(vec3 world, vec3 n) {
    vec3 toEye = normalize(u_cameraPosition - world);
    Lit lit = Lit(u_ambient * (0.8 + 0.2 * n.y), vec3(0.0), vec3(0.0), vec3(0.0));
    for (int i = 0; i < u_directionalCount; ++i) {
        vec3 l = -u_directionalDirection[i];
        float facing = max(dot(n, l), 0.0);
        vec3 diffuse = u_directionalRadiance[i] * facing;
        vec3 highlight = facing > 0.0
            ? u_directionalRadiance[i] * pow(max(dot(n, normalize(l + toEye)), 0.0), u_shininess)
            : vec3(0.0);
        if (i == 0) {
            lit.sunDiffuse = diffuse;
            lit.sunHighlight = highlight;
        } else {
            lit.diffuse += diffuse;
            lit.highlight += highlight;
        }
    }
#if POINT_LIGHTS
    for (int i = 0; i < u_pointCount; ++i) {
        vec3 toLight = u_pointPositionRange[i].xyz - world;
        float reach = length(toLight);
        vec3 l = toLight / max(reach, 1e-4);
        float facing = max(dot(n, l), 0.0);
        float range = u_pointPositionRange[i].w;
        float x = clamp(1.0 - (reach * reach) / (range * range), 0.0, 1.0);
        vec3 radiance = u_pointRadiance[i] * (x * x) * (facing > 0.0 ? 1.0 : 0.0);
        lit.diffuse += radiance * facing;
#if LAMP_HIGHLIGHTS
        lit.highlight += radiance * pow(max(dot(n, normalize(l + toEye)), 0.0), u_shininess);
#endif
    }
#endif
    return lit;
}
)";

// The model matrix arrives as four columns and the normal matrix as three, in locations 4 to 10.
// With PER_VERTEX and shadows, the sun's share leaves in outputs of its own, so that the fragment
// stage can scale it by the shadow at each pixel; without shadows it is added in here and two
// outputs are saved. The normal is turned towards the eye by the sign of a dot product, since
// gl_FrontFacing exists only in the fragment stage.
const char* const kVertex = R"(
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

out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
#if SHADOW_TAPS > 0
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;
out vec4 v_shadow;
#endif
#if PER_VERTEX
out vec3 v_diffuse;
out vec3 v_highlight;
#if SHADOW_TAPS > 0
out vec3 v_sunDiffuse;
out vec3 v_sunHighlight;
#endif
#elif !UNLIT
out vec3 v_normal;
#endif

void main() {
    vec4 world = mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0);
    vec3 normal = normalize(mat3(a_normal0, a_normal1, a_normal2) * a_normal);
    v_world = world.xyz;
    v_uv = a_uv;
    v_color = a_color;
#if SHADOW_TAPS > 0
    // Sampling the shadow map a little off the surface keeps lit faces from shadowing themselves.
    v_shadow = u_shadowMatrix * vec4(world.xyz + normal * u_shadowNormalOffset, 1.0);
#endif
#if PER_VERTEX
    // Faces seen from behind are lit as seen from the front, as in the fragment stage.
    vec3 toEye = u_cameraPosition - world.xyz;
    Lit lit = lightAt(world.xyz, dot(normal, toEye) < 0.0 ? -normal : normal);
#if SHADOW_TAPS > 0
    v_diffuse = lit.diffuse;
    v_highlight = lit.highlight;
    v_sunDiffuse = lit.sunDiffuse;
    v_sunHighlight = lit.sunHighlight;
#else
    v_diffuse = lit.diffuse + lit.sunDiffuse;
    v_highlight = lit.highlight + lit.sunHighlight;
#endif
#elif !UNLIT
    v_normal = normal;
#endif
    gl_Position = u_viewProjection * world;
}
)";

// sunShadow gives 1 outside the shadow map, so surfaces it does not cover stay lit. With four taps
// each weighs 0.25, so three fully lit ones and a dark one let through 0.75 of the sun. Fog comes
// last, over highlights and emission too, and leaves alpha alone: with a range of 20 to 100, a
// surface 60 m away is half fog. The unlit branch writes its colour before any of this, so it
// takes neither shadow nor fog.
const char* const kFragment = R"(
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec2 u_tiling;
uniform sampler2D u_albedo;
uniform float u_specular;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange; // start, end in metres; end <= start: no fog

#if SHADOW_TAPS > 0
in vec4 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowBias;

// How much of the sun reaches the surface: 0 in shadow, 1 in the open.
float sunShadow() {
    vec3 p = v_shadow.xyz / v_shadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    p.z -= u_shadowBias;
#if SHADOW_TAPS == 1
    return texture(u_shadowMap, p);
#else
    float d = u_shadowTexel * 0.75;
    return 0.25 * (texture(u_shadowMap, p + vec3(-d, -d, 0.0)) + texture(u_shadowMap, p + vec3(d, -d, 0.0)) +
                   texture(u_shadowMap, p + vec3(-d, d, 0.0)) + texture(u_shadowMap, p + vec3(d, d, 0.0)));
#endif
}
#else
float sunShadow() {
    return 1.0;
}
#endif

#if PER_VERTEX
in vec3 v_diffuse;
in vec3 v_highlight;
#if SHADOW_TAPS > 0
in vec3 v_sunDiffuse;
in vec3 v_sunHighlight;
#endif
#elif !UNLIT
in vec3 v_normal;
#endif

void main() {
    vec4 base = u_color * v_color * texture(u_albedo, v_uv * u_tiling);
#if UNLIT
    o_color = vec4(base.rgb + u_emission, base.a);
#else
#if PER_VERTEX
    vec3 diffuse = v_diffuse;
    vec3 highlight = v_highlight;
#if SHADOW_TAPS > 0
    float shade = sunShadow();
    diffuse += v_sunDiffuse * shade;
    highlight += v_sunHighlight * shade;
#endif
#else
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing)
        n = -n;
    Lit lit = lightAt(v_world, n);
    float shade = sunShadow();
    vec3 diffuse = lit.diffuse + lit.sunDiffuse * shade;
    vec3 highlight = lit.highlight + lit.sunHighlight * shade;
#endif
    vec3 color = base.rgb * diffuse + highlight * u_specular + u_emission;
    float distance = length(u_cameraPosition - v_world);
    if (u_fogRange.y > u_fogRange.x)
        color = mix(color, u_fogColor, clamp((distance - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0));
    o_color = vec4(color, base.a);
#endif
}
)";

// Every macro is written each time, as 0 where a feature is off, so that each `#if` in the pieces
// tests a defined name. Unlit forces the others to 0: 4 shadow taps with unlit still give
// SHADOW_TAPS 0. The conditions repeat what a caller may already have reduced, so the sources also
// hold together for unreduced features.
std::string defines(const LitFeatures& f) {
    return "#define SHADOW_TAPS " + std::to_string(f.unlit ? 0 : f.shadowTaps) +
           "\n#define POINT_LIGHTS " + std::to_string(!f.unlit && f.pointLights ? 1 : 0) +
           "\n#define LAMP_HIGHLIGHTS " +
           std::to_string(!f.unlit && f.pointLights && f.lampHighlights ? 1 : 0) +
           "\n#define PER_VERTEX " + std::to_string(!f.unlit && f.perVertex ? 1 : 0) +
           "\n#define UNLIT " + std::to_string(f.unlit ? 1 : 0) + "\n";
}

} // namespace

std::string litVertexSource(const LitFeatures& features) {
    // What kLighting computes is the same in either stage. The ambient light runs from 0.6 of its
    // value on a face looking down to 1.0 on one looking up. A lamp fades to nothing at its range:
    // with range 10 and distance 5, x is 1 - 25 / 100 = 0.75 and the lamp gives 0.75 squared,
    // about 0.56 of its radiance, before the angle counts.
    const bool lights = features.perVertex && !features.unlit;
    return defines(features) + (lights ? kLighting : "") + kVertex;
}

std::string litFragmentSource(const LitFeatures& features) {
    const bool lights = !features.perVertex && !features.unlit;
    // The camera's place is wanted for the fog even when the vertices are lit.
    const char* camera = lights || features.unlit ? "" : "uniform vec3 u_cameraPosition;\n";
    // kLighting declares u_cameraPosition itself, so the separate declaration is added only for a
    // lit variant whose fragment stage goes without kLighting. The defines come first because the
    // pieces after them test them.
    return defines(features) + camera + (lights ? kLighting : "") + kFragment;
}

} // namespace nf::shaders
