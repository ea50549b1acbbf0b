#pragma once
// What the four driving buttons of the car controls share: a press sets one input of the
// driven car's carUpdateScript (the one active in the scene) and the release puts it back to
// 0. With no car driven there is nothing to set (the car controls are hidden then anyway).
#include "platform/scene/component.h"

class carUpdateScript;

class DrivingButton : public nf::Component {
public:
    void onPointerDown(const nf::PointerEvent& event) override;
    void onPointerUp(const nf::PointerEvent& event) override;

protected:
    // `input` is the carUpdateScript field the button drives, `pressedValue` its value while
    // the button is held.
    DrivingButton(float carUpdateScript::*input, float pressedValue)
        : input_(input), pressedValue_(pressedValue) {}

private:
    void setInput(float value) const;

    float carUpdateScript::*input_;
    float pressedValue_;
};
