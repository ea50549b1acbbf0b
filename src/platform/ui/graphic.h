#pragma once
// Base of the UI components that draw (Image, Text): a colour, and whether pointers can land on
// it. Drawn in hierarchy order inside their canvas: later siblings and children on top.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_passive.h"

namespace nf {

class Graphic : public Component, public PointerPassive {
public:
    ~Graphic() override = 0;

    Color color{1, 1, 1, 1};   // linear RGBA, 0 to 1
    bool raycastTarget = true; // pointers stop on it (even where it is transparent)

    // Multiplies `color` when drawn; a Button sets it for its pressed and disabled looks.
    Color tint{1, 1, 1, 1};
    Color drawnColor() const { return color * tint; }
};

} // namespace nf
