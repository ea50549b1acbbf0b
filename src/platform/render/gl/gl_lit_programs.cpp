/*
 * Builds lit programs on demand and keeps each result in a list searched by feature set. `get`
 * first reduces a request to the variant that really differs, then looks it up, and only on a miss
 * has `make` build and record it. `build` has to run before `get`, because it stores the texture
 * units that `make` writes into the samplers of each new program.
 */
#include "platform/render/gl/gl_lit_programs.h"

#include "platform/core/log.h"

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
    // Features that would change nothing are cleared, so that requests for the same shader share
    // one entry: highlights without lamps give the same key as neither, and an unlit request with
    // 4 shadow taps the same key as one with none.
    if (f.unlit)
        return shaders::LitFeatures{.unlit = true};
    f.lampHighlights &= f.pointLights;
    return f;
}

} // namespace

LitProgram* GlLitPrograms::make(const shaders::LitFeatures& variant, std::string& error) {
    auto program = std::make_unique<LitProgram>();
    const std::string label = "lit (" + std::to_string(variant.shadowTaps) + " shadow taps" +
                              (variant.pointLights ? ", lamps" : "") +
                              (variant.lampHighlights ? " with highlights" : "") +
                              (variant.perVertex ? ", per vertex" : "") +
                              (variant.unlit ? ", unlit" : "") + ")";
    if (!program->gl.build(label.c_str(), shaders::litVertexSource(variant).c_str(),
                           shaders::litFragmentSource(variant).c_str(), error))
        program.reset();
    if (program) {
        program->uniforms = std::make_unique<LitUniforms>(program->gl);
        // glUniform1i writes to the program in use, so this comes before the sampler units are
        // set. They stay with the program, so once is enough.
        program->gl.use();
        glUniform1i(program->uniforms->albedo, albedoUnit_);
        glUniform1i(program->uniforms->shadowMap, shadowUnit_);
    }
    // A failed build is recorded too, as null, so the next `get` for it finds the entry and
    // neither compiles nor logs again.
    programs_.emplace_back(variant, std::move(program));
    // The pointer outlives growth of the list, because the vector moves the unique_ptr and not the
    // program it owns.
    return programs_.back().second.get();
}

bool GlLitPrograms::build(GLint albedoUnit, GLint shadowUnit, std::string& error) {
    albedoUnit_ = albedoUnit;
    shadowUnit_ = shadowUnit;
    return make(shaders::LitFeatures{}, error) != nullptr;
}

LitProgram* GlLitPrograms::get(const shaders::LitFeatures& features) {
    const shaders::LitFeatures wanted = variantOf(features);
    for (auto& [built, program] : programs_)
        if (built == wanted)
            return program.get();
    std::string error;
    LitProgram* program = make(wanted, error);
    if (!program)
        logError("The GL renderer cannot draw lit surfaces this way: " + error);
    return program;
}

} // namespace nf
