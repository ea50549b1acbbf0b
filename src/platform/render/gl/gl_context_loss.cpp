/*
 * Counts the living GlContextLost scopes, so nested ones keep glObjectsLost true until the
 * outermost ends.
 */
#include "platform/render/gl/gl_context_loss.h"

namespace nf {
namespace {
int lostScopes = 0;
}

GlContextLost::GlContextLost() {
    ++lostScopes;
}

GlContextLost::~GlContextLost() {
    --lostScopes;
}

bool glObjectsLost() {
    return lostScopes > 0;
}

} // namespace nf
