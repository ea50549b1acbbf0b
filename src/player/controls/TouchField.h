#pragma once
// The look area: a finger dragged on it turns the camera rig by its movement since the previous
// frame, scaled by the look sensitivity of the save record. The player controller reads Pressed
// every frame to keep the body's orientation in line with the rig.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <cstdint>

class TouchFieldController;

class TouchField : public nf::Component {
public:
    // Fields in declared order.
    nf::Vec2 TouchDist{0};      // [Units: screen px] finger movement since the previous frame
    nf::Vec2 PointerOld{0};     // [Units: screen px] finger position at the previous frame
    std::int32_t PointerId = 0; // pointer identifier of the press
    bool Pressed = false;       // a finger is on the look area
    // [Limit: > 0] look sensitivity from the save record; 1 without one, or when it holds 0 or
    // no finite number.
    float sensitivity = 1;
    nf::Ref<TouchFieldController> camRotation; // the camera rig, found by type at start

    void start() override;
    void update() override;
    void onPointerDown(const nf::PointerEvent& event) override;
    void onPointerUp(const nf::PointerEvent& event) override;
};
