#pragma once
// Keeps the minimap camera (its own object) kHeightAbove units above the player, or above the
// car while one is driven. Its orientation (the fixed downward look) is left as the scene set it.
#include "platform/scene/component.h"

class MiniMapCamera : public nf::Component {
public:
    // [Units: m] height of the minimap camera above what it follows.
    static constexpr float kHeightAbove = 48;

    nf::Ref<nf::GameObject> player; // the player's body object
    nf::Ref<nf::GameObject> car;    // the car being driven; set on entering a car

    // Moves over the player (at start, and each frame the movement stick is held).
    void updateMapPlayer();
    // Moves over the car (each physics tick of the driven car).
    void updateMapCar();
    void setCar(nf::GameObject* driven);

private:
    void moveAbove(const nf::GameObject* followed);
};
