/*
 * Turns a held pointer into a movement value and, once per frame, has the player's body either
 * move or hold its place. Pointer events record the press and the pointer's id; the next update()
 * acts on them.
 */
#include "player/Joystick.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "player/Controllers.h"
#include "player/stick_input.h"

#include <cmath>

nf::Vec2 Joystick::AxisNormalized() const {
    return stickInput::shaped(InputVector);
}

void Joystick::start() {
    stickInput::prepare(*this, Background, Handle);
    Pressed = false;
    thePlayer = nf::findFirst<Controllers>();
}

void Joystick::update() {
    if (!Pressed) {
        if (thePlayer)
            thePlayer->joyStickSaveTransform();
        return;
    }
    if (Background)
        InputVector = stickInput::follow(*Background, Handle.get(), HandleRange, PointerId);
    if (thePlayer)
        thePlayer->movePlayer();
}

void Joystick::onPointerDown(const nf::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
}

void Joystick::onPointerUp(const nf::PointerEvent&) {
    Pressed = false;
    // update() skips follow() while nothing is pressed, so without this reset AxisNormalized()
    // would keep giving the last push.
    InputVector = nf::Vec2{0};
    stickInput::centreKnob(Background.get(), Handle.get());
}

NF_COMPONENT(Joystick) {
    t.field("Handle", &Joystick::Handle);
    t.field("HandleRange", &Joystick::HandleRange);
}
