#pragma once
// The UI's one shader: screen-space quads that are plain, rounded or round patches of colour,
// optionally cut by a fill and textured (text, camera pictures). Written for both GL 3.3 core and
// GLES 3.0 (the version line is put in front by GlProgram).
namespace nf::uiShaders {

extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

} // namespace nf::uiShaders
