/*
 * Picks a car by distance on one press and hands the next press to that same car.
 */
#include "vehicles/EnterCarButton.h"

#include "platform/reflect/registry.h"
#include "vehicles/CarUserControl.h"

void EnterCarButton::press() {
    // Comes before the distance search: while driving, the player's body waits far below the map,
    // out of range of the car.
    if (nearestCar) {
        nearestCar->enterCarButton();
        nearestCar = nullptr;
        return;
    }
    if (!thePlayer)
        return;
    const nf::Vec3 body = thePlayer->transform().position();
    // Shrinks to the best distance so far: with cars at 4 m, 3 m and 3 m, the second one wins.
    float limit = CarUserControl::kEntryRange;
    for (const auto& car : allCarInGame) {
        if (!car)
            continue;
        const float d = glm::distance(car->transform().position(), body);
        if (d < limit) {
            nearestCar = car;
            limit = d;
        }
    }
    if (nearestCar)
        nearestCar->enterCarButton();
}

NF_COMPONENT(EnterCarButton) {
    t.field("thePlayer", &EnterCarButton::thePlayer);
    t.field("allCarInGame", &EnterCarButton::allCarInGame);
    t.method("press", &EnterCarButton::press);
}
