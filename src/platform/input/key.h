#pragma once
// The engine's key codes: physical keys, whatever the keyboard layout says is printed on them.
// The values are the USB HID keyboard usage ids (a key's number on the HID keyboard page), the
// numbering window systems give scancodes too, so a key without a name below is still a Key by
// its number, from 1 to kKeyLimit - 1.
#include <cstdint>

namespace nf {

enum class Key : std::uint16_t {
    Unknown = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num1 = 30, // the digit keys of the main block, 1 to 9 then 0
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Right = 79, // the arrow keys
    Left = 80,
    Down = 81,
    Up = 82,
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    LeftGui = 227,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
    RightGui = 231,
};

inline constexpr int kKeyLimit = 512; // every key's number is below this

} // namespace nf
