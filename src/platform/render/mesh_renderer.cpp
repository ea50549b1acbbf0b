#include "platform/render/mesh_renderer.h"

#include "platform/reflect/registry.h"
#include "platform/render/material_assets.h"
#include "platform/render/mesh_assets.h"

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
}

} // namespace nf
