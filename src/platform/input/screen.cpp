/*
 * Keeps the size in the current context's ScreenState; the getter and the setter share one
 * reference to it.
 */
#include "platform/input/screen.h"

#include "platform/core/context.h"

namespace nf {
namespace {
struct ScreenState {
    Vec2 size{1920, 1080}; // [Units: px]
};
Vec2& screenSize() {
    return context().get<ScreenState>().size;
}
} // namespace

Vec2 Screen::size() {
    return screenSize();
}

void Screen::setSize(Vec2 pixels) {
    screenSize() = glm::max(pixels, Vec2(1));
}

} // namespace nf
