#include "platform/render/gl/gl_lit_programs.h"

#include <stdexcept>

namespace nf {

LitUniforms::LitUniforms(GlProgram& p)
    : viewProjection(p.uniform("u_viewProjection")), shadowMatrix(p.uniform("u_shadowMatrix")),
      shadowNormalOffset(p.uniform("u_shadowNormalOffset")), color(p.uniform("u_color")),
      emission(p.uniform("u_emission")), tiling(p.uniform("u_tiling")),
      albedo(p.uniform("u_albedo")), specular(p.uniform("u_specular")),
      shininess(p.uniform("u_shininess")), cameraPosition(p.uniform("u_cameraPosition")),
      ambient(p.uniform("u_ambient")), directionalCount(p.uniform("u_directionalCount")),
      directionalDirection(p.uniform("u_directionalDirection")),
      directionalRadiance(p.uniform("u_directionalRadiance")),
      pointCount(p.uniform("u_pointCount")), pointPositionRange(p.uniform("u_pointPositionRange")),
      pointRadiance(p.uniform("u_pointRadiance")), shadowMap(p.uniform("u_shadowMap")),
      shadowTexel(p.uniform("u_shadowTexel")), shadowBias(p.uniform("u_shadowBias")),
      fogColor(p.uniform("u_fogColor")), fogRange(p.uniform("u_fogRange")) {}

namespace {

// The variant that draws with these features: the unlit one ignores the rest, and without
// lamps there are no lamp highlights.
shaders::LitFeatures variantOf(shaders::LitFeatures f) {
    if (f.unlit)
        return shaders::LitFeatures{.unlit = true};
    f.lampHighlights &= f.pointLights;
    return f;
}

} // namespace

bool GlLitPrograms::build(GLint albedoUnit, GLint shadowUnit, std::string& error) {
    std::vector<shaders::LitFeatures> variants{{.unlit = true}};
    for (int taps : {0, 1, 4})
        for (int lamps : {0, 1, 2}) // none, their light, their light and highlights
            for (bool perVertex : {false, true})
                variants.push_back(variantOf({.shadowTaps = taps,
                                              .pointLights = lamps > 0,
                                              .lampHighlights = lamps > 1,
                                              .perVertex = perVertex}));
    for (const shaders::LitFeatures& features : variants) {
        auto program = std::make_unique<LitProgram>();
        const std::string label = "lit (" + std::to_string(features.shadowTaps) + " shadow taps" +
                                  (features.pointLights ? ", lamps" : "") +
                                  (features.lampHighlights ? " with highlights" : "") +
                                  (features.perVertex ? ", per vertex" : "") +
                                  (features.unlit ? ", unlit" : "") + ")";
        if (!program->gl.build(label.c_str(), shaders::litVertexSource(features).c_str(),
                               shaders::litFragmentSource(features).c_str(), error))
            return false;
        program->uniforms = std::make_unique<LitUniforms>(program->gl);
        program->gl.use();
        glUniform1i(program->uniforms->albedo, albedoUnit);
        glUniform1i(program->uniforms->shadowMap, shadowUnit);
        programs_.emplace_back(features, std::move(program));
    }
    return true;
}

LitProgram& GlLitPrograms::get(const shaders::LitFeatures& features) {
    const shaders::LitFeatures wanted = variantOf(features);
    for (auto& [built, program] : programs_)
        if (built == wanted)
            return *program;
    throw std::logic_error("no lit program was built for " + std::to_string(wanted.shadowTaps) +
                           " shadow taps");
}

} // namespace nf
