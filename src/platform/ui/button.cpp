/*
 * Turns pointer events into a tint on a graphic and a call of onClick. The press and release
 * handlers only keep pressed_ and repaint; the click arrives as a separate event after the
 * release. Late updates repaint as well, so a change of interactable from code shows without a
 * notification.
 */
#include "platform/ui/button.h"

#include "platform/reflect/registry.h"
#include "platform/scene/game_object.h"

namespace nf {

void Button::click() {
    if (interactable)
        onClick.invoke();
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    applyTint();
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    applyTint();
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

void Button::lateUpdate() {
    applyTint();
}

void Button::onDisable() {
    pressed_ = false;
    // The tint is stored on the graphic, so without this reset the pressed or disabled look would
    // outlast the button.
    if (Graphic* g = graphic())
        g->tint = Color(1);
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get())
        return g;
    return getComponent<Graphic>();
}

void Button::applyTint() {
    // Disabled wins over pressed: a button switched off while held shows disabledColor.
    if (Graphic* g = graphic())
        g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : Color(1);
}

NF_COMPONENT(Button) {
    t.field("interactable", &Button::interactable);
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.field("onClick", &Button::onClick);
    t.method("click", &Button::click);
}

} // namespace nf
