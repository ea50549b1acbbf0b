#pragma once
// `PROGRAM navmesh bake --content DIR OUTDIR` (the option before or after the words): loads
// each scene of the content as the game
// loads it and writes its navigation mesh into OUTDIR, keyed by the scene's geometry and build
// settings (see nav_mesh_cache.h). The game's build runs it whenever the game or a scene
// changes, so that a load reads its mesh instead of building it.
#include "platform/app/app_description.h"

#include <ostream>
#include <string>
#include <vector>

namespace nf {

// The baked directory the game reads for this content: "navmesh" beside its scenes folder
// when there is one (an installed game), else `buildDir` (a run from the source tree).
std::string bakedNavMeshDirectoryFor(const std::string& scenesDir, const std::string& buildDir);

// `words` are the command's ("navmesh", "bake", OUTDIR), `contentDir` the --content folder.
// Returns the process exit code: 0 when every scene was read, 2 for a malformed command line
// (with the usage on `err`, under `app`'s name), 1 when a scene cannot be loaded or a mesh
// cannot be written.
int runNavMeshBake(const AppDescription& app, const std::vector<std::string>& words,
                   const std::string& contentDir, std::ostream& out, std::ostream& err);

} // namespace nf
