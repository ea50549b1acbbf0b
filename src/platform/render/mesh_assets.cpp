/*
 * Turns mesh names into meshes for the asset store. `findMesh` registers `makeNamedMesh` as the
 * maker before it asks `Assets` for a name. The maker tries the built-in shapes first, then
 * terrain names, and returns null for the rest.
 */
#include "platform/render/mesh_assets.h"

#include "platform/core/height_field.h"
#include "platform/reflect/assets.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/terrain_mesh.h"

#include <string_view>

namespace nf {
namespace {

constexpr std::string_view kTerrainPrefix = "terrain:";

std::shared_ptr<Mesh> makeNamedPrimitive(PrimitiveKind kind) {
    auto mesh = std::make_shared<Mesh>(makePrimitive(kind));
    std::vector<std::shared_ptr<Mesh>> forms;
    for (int form = 1; form <= primitiveSimplerForms(kind); ++form)
        forms.push_back(std::make_shared<Mesh>(makePrimitive(kind, form)));
    mesh->setSimplerForms(std::move(forms));
    return mesh;
}

std::shared_ptr<Mesh> makeNamedMesh(const std::string& name) {
    if (auto kind = primitiveByName(name))
        return makeNamedPrimitive(*kind);
    if (name.starts_with(kTerrainPrefix)) {
        // For "terrain:World" the lookup asks for "World", while the full name goes to the terrain
        // builder.
        const auto field = Assets::find<HeightField>(name.substr(kTerrainPrefix.size()));
        if (field)
            return makeTerrainSections(*field, name);
    }
    return nullptr;
}

} // namespace

bool installMeshNames() {
    Assets::setMaker<Mesh>(makeNamedMesh);
    return true;
}

std::shared_ptr<Mesh> findMesh(const std::string& name) {
    // The function-local static runs the registration once, ahead of the first lookup.
    static const bool installed = installMeshNames();
    (void)installed;
    return Assets::find<Mesh>(name);
}

} // namespace nf
