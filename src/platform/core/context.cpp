/*
 * Tracks the current context through one plain pointer, falling back to the start-up context when
 * it is null.
 */
#include "platform/core/context.h"

namespace nf {
namespace {

Context* current = nullptr;

} // namespace

Context& startUpContext() {
    static Context own;
    return own;
}

Context::~Context() {
    // Popped one by one because a vector doesn't promise last-to-first destruction.
    while (!made_.empty())
        made_.pop_back();
}

size_t Context::nextSlot() {
    static size_t next = 0;
    return next++;
}

Context& context() {
    return current ? *current : startUpContext();
}

Context* makeContextCurrent(Context* next) {
    Context* previous = current;
    current = next;
    return previous;
}

} // namespace nf
