/*
 * Turns presses and releases into writes of a single float, chosen by member pointer, which
 * carUpdateScript hands to the car on its physics ticks.
 */
#include "vehicles/DrivingButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "vehicles/CarLeftScript.h"
#include "vehicles/CarRightScript.h"
#include "vehicles/carDownScript.h"
#include "vehicles/carUpScript.h"
#include "vehicles/carUpdateScript.h"

void DrivingButton::onPointerDown(const nf::PointerEvent&) {
    setInput(pressedValue_);
}

void DrivingButton::onPointerUp(const nf::PointerEvent&) {
    setInput(0);
}

// Looked up anew on each event, so the same buttons serve whichever car is driven.
void DrivingButton::setInput(float value) const {
    if (carUpdateScript* driven = nf::findFirst<carUpdateScript>())
        driven->*input_ = value;
}

NF_COMPONENT(CarLeftScript) {}
NF_COMPONENT(CarRightScript) {}
NF_COMPONENT(carUpScript) {}
NF_COMPONENT(carDownScript) {}
