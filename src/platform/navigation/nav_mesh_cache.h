#pragma once
// Built navigation meshes kept on disk, so that a large level is built once per change of its
// geometry rather than at every load. A cache file holds one mesh; its name carries the scene's
// name and the key of the build, and it checks itself when read.
#include "platform/navigation/nav_build_settings.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_triangles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace nf {

// Differs whenever the geometry or the settings do.
std::uint64_t navBuildKey(const NavBuildInput& input, const NavBuildSettings& settings);

// "navmesh-<scene>-<key in hex>.bin" in `directory`; characters of the scene name other than
// letters, digits, '-' and '_' become '_'.
std::filesystem::path navMeshCacheFile(const std::filesystem::path& directory,
                                       const std::string& sceneName, std::uint64_t key);

// The mesh in `file`, or null when there is none or it does not read back intact (with why in
// `problem` when given).
std::unique_ptr<NavMesh> loadCachedNavMesh(const std::filesystem::path& file,
                                           std::string* problem = nullptr);
// Where the game's build left the meshes it baked for its scenes, in cache files named as above
// (see `nightfall navmesh bake`), for the current engine; empty, the default, for none.
void setBakedNavMeshDirectory(std::filesystem::path directory);
const std::filesystem::path& bakedNavMeshDirectory();
// The baked mesh of the scene for the build `key`; null, and a warning line that says the mesh
// is built at load, when the directory has none for this key or it does not read back intact
// (the line says why). Null without a word when no directory is set.
std::unique_ptr<NavMesh> loadBakedNavMesh(const std::string& sceneName, std::uint64_t key);

// Writes `mesh` to `file` and removes the scene's older cache files beside it. A failure is
// logged as a warning (and false): the game goes on with the mesh it has.
bool storeCachedNavMesh(const std::filesystem::path& file, const NavMesh& mesh);

} // namespace nf
