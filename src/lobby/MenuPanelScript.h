#pragma once
// A panel that slides in from the right in 20-unit steps of its local x, one step per run of a
// repeating delayed call, until it is at or left of x 790; closing slides it back to where it
// started and hides it. `click` decides which of open and close is accepted; an accepted one
// stops the other slide where it is, so the panel always ends exactly open or exactly closed
// (the steps stay on the 20-unit grid from the closed position).
#include "platform/scene/component.h"

class MenuPanelScript : public nf::Component {
public:
    static constexpr float kStep = 20;   // [Units: reference px] per delayed call
    static constexpr float kOpenX = 790; // [Units: reference px] open once x is at most this
    static constexpr float kStepPeriod = 0.001f; // [Units: s] of game time between steps

    nf::Ref<nf::GameObject> panel;
    bool click = false; // true while the panel is open or opening
    float closedX = 0;  // [Units: reference px] the panel's local x at start

    void setPanel();
    void removePanel();
    // One step of each slide; each cancels its own repeating call at its end.
    void setPanelEvoke();
    void removePanelEvoke();

    void start() override;

private:
    // Moves the panel by `dx` and gives its new local x.
    float movePanel(float dx);
};
