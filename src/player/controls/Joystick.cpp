/*
 * A press records its pointer and starts the footsteps, update then follows that pointer into
 * InputVector, and a release puts value, knob and sound back to rest. The player is told something
 * on every update, either to move or to keep its place.
 */
#include "player/controls/Joystick.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "player/body/PlayerBody.h"
#include "player/controls/stick_input.h"

#include <algorithm>
#include <cmath>

nf::Vec2 Joystick::AxisNormalized() const {
    return stickInput::shaped(InputVector);
}

void Joystick::start() {
    stickInput::prepare(*this, Background, Handle);
    Pressed = false;
    thePlayer = nf::findFirst<PlayerBody>();
    if (walk) {
        walk->loop = true;
        walk->stop();
    }
}

void Joystick::update() {
    if (!Pressed) {
        if (thePlayer)
            thePlayer->joyStickSaveTransform();
        return;
    }
    // The value is refreshed before movePlayer, so the body moves by this frame's finger place.
    if (Background)
        InputVector = stickInput::follow(*Background, Handle.get(), HandleRange, PointerId);
    if (thePlayer)
        thePlayer->movePlayer();
    if (walk) {
        const nf::Vec2 value = AxisNormalized();
        // The sum of both parts makes diagonals quicker: (0.7, 0.7) gives 1.4, straight full push
        // 1, and (0.1, 0) is raised to 0.6.
        walk->pitch = std::max(std::abs(value.x) + std::abs(value.y), kMinFootstepPitch);
    }
}

void Joystick::onPointerDown(const nf::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
    if (walk)
        walk->play();
}

void Joystick::onPointerUp(const nf::PointerEvent&) {
    Pressed = false;
    InputVector = nf::Vec2{0};
    stickInput::centreKnob(Background.get(), Handle.get());
    if (walk)
        walk->stop();
}

NF_COMPONENT(Joystick) {
    t.field("Handle", &Joystick::Handle);
    t.field("HandleRange", &Joystick::HandleRange);
    t.field("walk", &Joystick::walk);
}
