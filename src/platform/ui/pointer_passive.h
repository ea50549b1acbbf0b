#pragma once
// Marks the UI components that only show or lay out (graphics, rectangles, canvases). A pointer
// that lands on an object carrying nothing but these goes on to the nearest ancestor with a
// component of another kind (a button, a joystick), so a button's label or highlight never
// swallows its click.
namespace nf {

class PointerPassive {
public:
    virtual ~PointerPassive() = default;
};

} // namespace nf
