#pragma once
// The UI pass's one shader: screen-space quads that are plain, rounded or round patches of
// colour, optionally cut by a fill and textured (text, camera pictures). Each vertex carries its
// quad's style, so a run of quads on one texture is one draw call. Written for both GL 3.3 core
// and GLES 3.0 (the version line is put in front by GlProgram).
//
// Vertex inputs (see UiVertex and UiQuad):
//   0 position (screen px), 1 shape uv, 2 texture uv, 3 colour, 4 size (screen px),
//   5 shape, corner radius (px), fill method, fill amount; 6 fill origin, fill clockwise (0/1).
namespace nf::uiShaders {

extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

} // namespace nf::uiShaders
