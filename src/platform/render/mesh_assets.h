#pragma once
// Meshes by name, for the `mesh` field of renderers in scene files:
//   "box", "sphere", "capsule", "cylinder", "plane", "quad"   the built-in shapes
//   "terrain:<name>"                                          the surface of a HeightField asset
// Each is built on first use and shared by every renderer that names it.
#include "platform/render/mesh.h"

#include <memory>
#include <string>

namespace nf {

// Lets Assets::find<Mesh> build the names above; returns true (for static registration).
bool installMeshNames();
std::shared_ptr<Mesh> findMesh(const std::string& name);

} // namespace nf
