/*
 * Slides a panel in and out with two repeating delayed calls, which are started, found and
 * cancelled by their registered names. The click flag lets through only a request that changes the
 * direction.
 */
#include "lobby/MenuPanelScript.h"

#include "lobby/lobby_ui.h"
#include "platform/reflect/registry.h"

void MenuPanelScript::start() {
    lobby::setShown(panel, false);
    // The position set in the scene is taken as the closed one, so it must be read before any
    // slide moves the panel.
    if (panel)
        closedX = panel->transform().localPosition().x;
}

float MenuPanelScript::movePanel(float dx) {
    nf::Vec3 position = panel->transform().localPosition();
    position.x += dx;
    panel->transform().setLocalPosition(position);
    return position.x;
}

void MenuPanelScript::setPanel() {
    if (click || !panel)
        return;
    click = true;
    panel->setActive(true);
    // A close still under way stops where it is: run together, each slide's step undoes the
    // other's and neither ends.
    cancelInvoke("removePanelEvoke");
    invokeRepeating("setPanelEvoke", kStepPeriod, kStepPeriod);
}

void MenuPanelScript::removePanel() {
    if (!click || !panel)
        return;
    click = false;
    cancelInvoke("setPanelEvoke"); // as above, for an opening under way
    invokeRepeating("removePanelEvoke", kStepPeriod, kStepPeriod);
}

void MenuPanelScript::setPanelEvoke() {
    // From a closed x of 1200, 21 steps end at 780: 800 is still above 790, so one more step is
    // taken.
    if (!panel || movePanel(-kStep) <= kOpenX)
        cancelInvoke("setPanelEvoke");
}

void MenuPanelScript::removePanelEvoke() {
    // A panel that no longer exists falls through to the cancel, so the repeating call cannot run
    // on without it.
    if (panel && movePanel(kStep) < closedX)
        return;
    lobby::setShown(panel, false);
    cancelInvoke("removePanelEvoke");
}

NF_COMPONENT(MenuPanelScript) {
    t.field("panel", &MenuPanelScript::panel);
    t.field("click", &MenuPanelScript::click);
    t.method("setPanel", &MenuPanelScript::setPanel);
    t.method("removePanel", &MenuPanelScript::removePanel);
    t.method("setPanelEvoke", &MenuPanelScript::setPanelEvoke);
    t.method("removePanelEvoke", &MenuPanelScript::removePanelEvoke);
}
