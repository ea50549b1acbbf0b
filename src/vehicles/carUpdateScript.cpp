/*
 * Forwards the stored inputs to the vehicle controller, then refreshes the speed text and the
 * minimap from the same tick.
 */
#include "vehicles/carUpdateScript.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/vehicle/car_controller.h"
#include "player/camera/MiniMapCamera.h"

#include <string>

void carUpdateScript::start() {
    miniMap = nf::findFirst<MiniMapCamera>();
}

void carUpdateScript::fixedUpdate() {
    if (m_Car) {
        m_Car->Move(h, v, v, 0);
        // The cast drops the fraction: 49.9 shows as "49 km/h".
        if (speedometer)
            speedometer->setText(std::to_string(static_cast<int>(m_Car->carSpeed)) + " km/h");
    }
    // Kept outside the controller check, so the minimap is updated even without m_Car.
    if (miniMap)
        miniMap->updateMapCar();
}

NF_COMPONENT(carUpdateScript) {
    t.field("h", &carUpdateScript::h);
    t.field("v", &carUpdateScript::v);
    t.field("m_Car", &carUpdateScript::m_Car);
    t.field("speedometer", &carUpdateScript::speedometer);
}
