#pragma once
// Draws a mesh with a material at its object's place. Game code swaps `material` at run time
// (gun skins); a renderer with no mesh draws nothing, one with no material draws plain grey.
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_world.h"
#include "platform/scene/component.h"

#include <memory>

namespace nf {

class MeshRenderer : public RenderListed<MeshRenderer> {
public:
    // By name in scene files: "box", "sphere", "terrain:World", ... (see mesh_assets.h).
    std::shared_ptr<Mesh> mesh;
    // By name in scene files (see material_assets.h).
    std::shared_ptr<Material> material;
    bool castShadows = true;
    // Set on scenery that stays where it is, as it is, while its scene is loaded: a camera that
    // keeps a still picture of such things (Camera::drawStaticOnce) draws it once, not each frame.
    bool isStatic = false;

    // `material`, or the default one when none is set.
    const Material& drawnMaterial() const;

    bool readsPoseOnlyToDraw() const override { return true; }
};

// Puts `material` on the renderer of `root` itself, even while `root` is inactive, and on every
// renderer below it in active objects (a skin painted on a gun model).
void setMaterialInHierarchy(GameObject& root, const std::shared_ptr<Material>& material);

} // namespace nf
