/*
 * Gives each render pass the fixed label used in reports; a value outside the enum yields an empty
 * string, never null.
 */
#include "platform/render/render_record.h"

namespace nf {

const char* renderPassName(RenderPass pass) {
    switch (pass) {
    case RenderPass::Shadow:
        return "shadow";
    case RenderPass::Textures:
        return "textures";
    case RenderPass::Scene:
        return "scene";
    case RenderPass::ScaleUp:
        return "scaleUp";
    case RenderPass::Ui:
        return "ui";
    }
    return "";
}

} // namespace nf
