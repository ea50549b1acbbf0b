/*
 * Keeps a raw stick value while a finger is down: a press stores the pointer, update follows it,
 * and a release returns value and knob to the centre. Reading the value through AxisNormalized
 * changes nothing.
 */
#include "player/controls/ShotingJoyStick.h"

#include "persistence/save_system.h"
#include "platform/reflect/registry.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "player/controls/stick_input.h"
#include "progress/gun_table.h"

nf::Vec2 ShotingJoyStick::AxisNormalized() const {
    return stickInput::shaped(InputVector);
}

void ShotingJoyStick::start() {
    stickInput::prepare(*this, Background, Handle);
    Pressed = false;
    const auto record = saveSystem::loadPlayer();
    // Checked once, at start; without a save record the stick stays visible.
    if (record && progress::isRocketLauncher(record->GunToUse))
        transform().setLocalScale(nf::Vec3{0});
}

void ShotingJoyStick::update() {
    if (Pressed && Background)
        InputVector = stickInput::follow(*Background, Handle.get(), HandleRange, PointerId);
}

void ShotingJoyStick::onPointerDown(const nf::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
}

void ShotingJoyStick::onPointerUp(const nf::PointerEvent&) {
    Pressed = false;
    // Must be cleared here, since update leaves the value alone once Pressed is false.
    InputVector = nf::Vec2{0};
    stickInput::centreKnob(Background.get(), Handle.get());
}

NF_COMPONENT(ShotingJoyStick) {
    t.field("Handle", &ShotingJoyStick::Handle);
    t.field("HandleRange", &ShotingJoyStick::HandleRange);
}
