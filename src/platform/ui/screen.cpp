/*
 * Holds one screen size for the whole process, 1920 by 1080 until setSize is called.
 */
#include "platform/ui/screen.h"

namespace nf {
namespace {
Vec2& screenSize() {
    static Vec2 size{1920, 1080};
    return size;
}
} // namespace

Vec2 Screen::size() {
    return screenSize();
}

void Screen::setSize(Vec2 pixels) {
    // Each side stays at least 1, so sizes are never zero.
    screenSize() = glm::max(pixels, Vec2(1));
}

} // namespace nf
