/*
 * Keeps one flag in the current context; taking it also clears it, so several requests before a
 * frame cause one loss.
 */
#include "platform/app/gl_context_loss_hook.h"

#include "platform/core/context.h"

#include <utility>

namespace nf {
namespace {
struct GlContextLossRequest {
    bool asked = false;
};
} // namespace

void loseGlContextBeforeNextFrame() {
    context().get<GlContextLossRequest>().asked = true;
}

bool takeGlContextLossRequest() {
    return std::exchange(context().get<GlContextLossRequest>().asked, false);
}

} // namespace nf
