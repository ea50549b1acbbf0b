/*
 * Measures a held finger's movement from frame to frame and hands it, scaled by the sensitivity
 * read once at start, to the camera rig.
 */
#include "player/controls/TouchField.h"

#include "persistence/save_system.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_event.h"
#include "player/controls/TouchFieldController.h"
#include "player/controls/stick_input.h"
#include "progress/stored_sensitivity.h"

void TouchField::start() {
    camRotation = nf::findFirst<TouchFieldController>();
    const auto record = saveSystem::loadPlayer();
    sensitivity = record ? progress::usableSensitivity(record->touchfieldSensitivity)
                         : progress::kSensitivityNeverSet;
}

void TouchField::update() {
    if (!Pressed)
        return;
    const nf::Vec2 p = stickInput::pointerPosition(PointerId);
    TouchDist = p - PointerOld;
    // Moved along every frame, so a finger going from 100 to 112 and then resting gives 12, then
    // 0.
    PointerOld = p;
    if (camRotation)
        camRotation->moveCamera(sensitivity * TouchDist.x, sensitivity * TouchDist.y);
}

void TouchField::onPointerDown(const nf::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
    // Starting from the press itself keeps the view from jumping by the distance from the last
    // drag's end.
    PointerOld = event.position;
}

void TouchField::onPointerUp(const nf::PointerEvent&) {
    Pressed = false;
    TouchDist = nf::Vec2{0};
}

NF_COMPONENT(TouchField) {}
