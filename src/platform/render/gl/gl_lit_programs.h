#pragma once
// The lit program in every variant of gl_lit_shaders.h, built together, with where each one's
// uniforms are and which view and material it was last given, so that those are set once per
// program and view rather than once per draw.
// Owns GL programs: destroy it while its context is still current.
#include "platform/render/gl/gl_lit_shaders.h"
#include "platform/render/gl/gl_program.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nf {

struct Material;

// Where a lit program's uniforms are (-1 for those its variant leaves out).
struct LitUniforms {
    GLint viewProjection, shadowMatrix, shadowNormalOffset;
    GLint color, emission, tiling, albedo, specular, shininess;
    GLint cameraPosition, ambient;
    GLint directionalCount, directionalDirection, directionalRadiance;
    GLint pointCount, pointPositionRange, pointRadiance;
    GLint shadowMap, shadowTexel, shadowBias;
    GLint fogColor, fogRange;

    explicit LitUniforms(GlProgram& p);
};

struct LitProgram {
    GlProgram gl;
    std::unique_ptr<LitUniforms> uniforms;
    std::uint64_t view = 0; // the serial number of the view whose uniforms it holds
};

class GlLitPrograms {
public:
    // Builds every variant, with the texture units the samplers read; false with the GL's
    // message in `error` when one does not build.
    bool build(GLint albedoUnit, GLint shadowUnit, std::string& error);
    // The variant for the features (all of them are built: a missing one is a broken
    // invariant, thrown as std::logic_error).
    LitProgram& get(const shaders::LitFeatures& features);

private:
    std::vector<std::pair<shaders::LitFeatures, std::unique_ptr<LitProgram>>> programs_;
};

} // namespace nf
