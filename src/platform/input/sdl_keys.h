#pragma once
// SDL's scancodes to the engine's keys: the SDL back-end's only door between the two.
#include "platform/input/key.h"

#include <SDL2/SDL_scancode.h>

namespace nf {

Key keyOf(SDL_Scancode scancode);

} // namespace nf
