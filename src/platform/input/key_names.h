#pragma once
// The names keys have in recordings: the window system's scancode names ("W", "Space",
// "Left Shift"), looked up in the SDL back-end (sdl_keys.cpp), which needs no window for it.
#include "platform/input/key.h"

#include <string>
#include <string_view>

namespace nf {

// The key's name, or empty for a key that has none.
std::string keyName(Key key);
// The key of that name, or Key::Unknown.
Key keyNamed(std::string_view name);

} // namespace nf
