#pragma once
// The enter-car button of the on-foot controls (F on a keyboard). A press gets into the nearest
// car strictly closer than CarUserControl::kEntryRange; the next press gets out of it again.
// The car controls' exit button presses the same component.
#include "platform/scene/component.h"

#include <vector>

class CarUserControl;

class EnterCarButton : public nf::Component {
public:
    nf::Ref<nf::GameObject> thePlayer;                 // (editor) the player's body object
    std::vector<nf::Ref<CarUserControl>> allCarInGame; // (editor) every car of the scene
    // The car chosen by the last press that found one (the car being driven), or none.
    nf::Ref<CarUserControl> nearestCar;

    // With a car chosen: leaves it and forgets it. Otherwise chooses the closest car in range
    // (the first in allCarInGame among equally close ones) and gets into it.
    void press();
};
