#pragma once
// Shader sources of the GL renderer, written in the GLSL shared by "#version 330 core" and
// "#version 300 es" (GlProgram puts the version line and precisions in front); the lit
// program's variants are in gl_lit_shaders.h.
//
// Vertex inputs of meshes (see Vertex) and of their per-instance data:
//   0 position, 1 normal, 2 uv, 3 colour; 4-7 model matrix columns, 8-10 normal matrix columns.
namespace nf::shaders {

enum MeshAttribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kModel = 4,        // four columns: 4 to 7
    kNormalMatrix = 8, // three columns: 8 to 10
};

extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex; // a triangle over the viewport, also for the backdrop
extern const char* const kSkyFragment;
extern const char* const kBackdropFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

} // namespace nf::shaders
