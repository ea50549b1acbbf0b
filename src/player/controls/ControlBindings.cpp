/*
 * Ties input reading to the component's enabled time: the engine calls the derived class's
 * readInput() through a hand-off that exists only between onEnable() and onDisable().
 */
#include "player/controls/ControlBindings.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

void ControlBindings::onEnable() {
    // The engine is remembered so that onDisable() removes the hand-off from the same one that
    // received it.
    engine_ = &nf::Engine::current();
    engine_->addHandOff(nf::Engine::HandOff::Input, this,
                        [this](float realSeconds) { readInput(realSeconds); });
}

void ControlBindings::onDisable() {
    if (engine_)
        engine_->removeHandOff(this);
    engine_ = nullptr;
    // Comes after the hand-off is removed; a control still held here would otherwise stay pressed,
    // as no later read would release it.
    letGo();
}

NF_COMPONENT(ControlBindings) {
    t.field("movementStick", &ControlBindings::movementStick);
    t.field("lookArea", &ControlBindings::lookArea);
    t.field("fireButtons", &ControlBindings::fireButtons);
    t.field("jumpButtons", &ControlBindings::jumpButtons);
    t.field("reloadButtons", &ControlBindings::reloadButtons);
    t.field("crouchButtons", &ControlBindings::crouchButtons);
    t.field("pickupButtons", &ControlBindings::pickupButtons);
    t.field("carButtons", &ControlBindings::carButtons);
    t.field("pauseButtons", &ControlBindings::pauseButtons);
    t.field("forwardButtons", &ControlBindings::forwardButtons);
    t.field("backButtons", &ControlBindings::backButtons);
    t.field("leftButtons", &ControlBindings::leftButtons);
    t.field("rightButtons", &ControlBindings::rightButtons);
}
