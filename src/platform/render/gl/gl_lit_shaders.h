#pragma once
// The lit program's sources, one variant for each set of features a view and a material need.
// Each feature is fixed when the variant is built rather than chosen by a uniform in the
// shader: a software rasteriser (llvmpipe, and the weaker phone GPUs) runs both sides of a
// branch, so a feature switched off by a uniform still costs what it would cost switched on.
// The sources are written in the GLSL shared by "#version 330 core" and "#version 300 es"; the
// vertex inputs are those of gl_shaders.h.
#include <string>

namespace nf::shaders {

struct LitFeatures {
    int shadowTaps = 0;          // the sun's shadow: 0 none, 1 one lookup (hard, or 2 x 2 filtered
                                 // by the sampler), 4 four filtered lookups (softer)
    bool pointLights = false;    // the view's lamps
    bool lampHighlights = false; // and their glints on shiny surfaces
    bool perVertex = false;      // lit at the vertices; only colour, shadow and fog per pixel
    bool unlit = false;          // the material's colour and emission alone (the rest is ignored)

    bool operator==(const LitFeatures&) const = default;
};

std::string litVertexSource(const LitFeatures& features);
std::string litFragmentSource(const LitFeatures& features);

} // namespace nf::shaders
