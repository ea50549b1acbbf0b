#pragma once
// A clickable control: a pointer that goes down and comes up on it clicks it, running the calls
// bound in the scene file ("onClick") and then the listeners added from code. While pressed, or
// while not interactable, its target graphic is tinted.
//   "components": [{"type": "Image"}, {"type": "Button", "onClick": [
//       {"target": "HUD/PauseMenu", "component": "PauseMenuByMe", "method": "pause"}]}]
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_call.h"

#include <functional>

namespace nf {

class Button : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // tinted; the first Graphic on its own object when not set
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent<> onClick;

    void addListener(std::function<void()> listener) { onClick.addListener(std::move(listener)); }
    // What a click does (when interactable): the bound calls, then the listeners.
    void click();
    bool pressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    Graphic* graphic() const;
    void applyTint();

    bool pressed_ = false;
};

} // namespace nf
