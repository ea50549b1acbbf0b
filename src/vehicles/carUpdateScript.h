#pragma once
// Drives one car: sits on an object of its own that is active only while that car is driven,
// and on every physics tick passes the driving buttons' inputs to the car's controller, shows
// the speed it measured on the speedometer and keeps the minimap over the car. The driving buttons
// find it as the one active carUpdateScript of the scene.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace nf {
class CarController;
} // namespace nf
class MiniMapCamera;

class carUpdateScript : public nf::Component {
public:
    float h = 0;                      // steer input: 1 left button, -1 right button, 0 neither
    float v = 0;                      // drive input: 1 forward button, -1 back button, 0 neither
    nf::Ref<nf::CarController> m_Car; // (editor) this car's vehicle controller
    nf::Ref<MiniMapCamera> miniMap;   // the scene's minimap camera, found at start
    // (editor) the car controls' speed text: the whole km/h followed by " km/h" after each Move.
    nf::Ref<nf::Text> speedometer;

    void start() override;
    // Move(h, v, v, 0): steer h, accel v, and v again as the footbrake, so the back button
    // brakes and then reverses (accel clamps to 0 there, and the footbrake clamps a forward 1
    // to 0); no handbrake. Then the speedometer shows the speed that Move measured.
    void fixedUpdate() override;
};
