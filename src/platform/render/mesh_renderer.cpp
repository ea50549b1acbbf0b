/*
 * Registers the renderer's fields and chooses the material it draws with. The name makers are
 * installed before the fields are declared. A null material set through the hierarchy call makes
 * `drawnMaterial` fall back to the default.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/reflect/registry.h"
#include "platform/render/material_assets.h"
#include "platform/render/mesh_assets.h"
#include "platform/scene/game_object.h"

namespace nf {

const Material& MeshRenderer::drawnMaterial() const {
    return material ? *material : defaultMaterial();
}

NF_COMPONENT(MeshRenderer) {
    installMeshNames();
    installMaterialSection();
    t.field("mesh", &MeshRenderer::mesh);
    t.field("material", &MeshRenderer::material);
    t.field("castShadows", &MeshRenderer::castShadows);
    t.field("isStatic", &MeshRenderer::isStatic);
}

} // namespace nf

namespace nf {

void setMaterialInHierarchy(GameObject& root, const std::shared_ptr<Material>& material) {
    // Set directly because the search below passes over inactive objects.
    if (auto* own = root.getComponent<MeshRenderer>())
        own->material = material;
    for (MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>())
        renderer->material = material;
}

} // namespace nf
