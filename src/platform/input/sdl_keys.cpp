#include "platform/input/sdl_keys.h"

#include "platform/input/key_names.h"

#include <SDL2/SDL_keyboard.h>

namespace nf {
namespace {
// SDL numbers its scancodes by the USB HID usage ids as Key does, so a scancode is its key.
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A);
static_assert(static_cast<int>(Key::Num1) == SDL_SCANCODE_1);
static_assert(static_cast<int>(Key::Num0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::LeftShift) == SDL_SCANCODE_LSHIFT);
static_assert(static_cast<int>(Key::RightGui) == SDL_SCANCODE_RGUI);
static_assert(kKeyLimit == SDL_NUM_SCANCODES);
} // namespace

Key keyOf(SDL_Scancode scancode) {
    return scancode > 0 && scancode < kKeyLimit ? static_cast<Key>(scancode) : Key::Unknown;
}

std::string keyName(Key key) {
    const auto scancode = static_cast<SDL_Scancode>(key);
    const char* name = SDL_GetScancodeName(scancode);
    // A key whose name does not read back as itself goes by its number.
    if (!name || !*name || SDL_GetScancodeFromName(name) != scancode)
        return "";
    return name;
}

Key keyNamed(std::string_view name) {
    return keyOf(SDL_GetScancodeFromName(std::string(name).c_str()));
}

} // namespace nf
