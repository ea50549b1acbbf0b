#pragma once
// The lit program in the variants of gl_lit_shaders.h, each built the first time a draw needs
// it (a software GL keeps a good deal of memory for every program linked, and a level uses a
// few of them), with where its uniforms are and which view it was last given, so that the
// view's uniforms are set once per program and view rather than once per draw.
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
    // Builds the variant a plain view starts with, to know at once that this GL takes the
    // sources, with the texture units the samplers read; false with the GL's message in `error`
    // when it does not build.
    bool build(GLint albedoUnit, GLint shadowUnit, std::string& error);
    // The variant for the features, built now if it is new; null (its error logged, once) when
    // it does not build.
    LitProgram* get(const shaders::LitFeatures& features);

private:
    LitProgram* make(const shaders::LitFeatures& variant, std::string& error);

    GLint albedoUnit_ = 0, shadowUnit_ = 0;
    // Null where a variant did not build.
    std::vector<std::pair<shaders::LitFeatures, std::unique_ptr<LitProgram>>> programs_;
};

} // namespace nf
