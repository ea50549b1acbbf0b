/*
 * Copies the followed object's position plus a fixed height to the camera, with the player or the
 * car as the source depending on which update the caller picks.
 */
#include "player/camera/MiniMapCamera.h"

#include "platform/reflect/registry.h"

void MiniMapCamera::updateMapPlayer() {
    moveAbove(player.get());
}

void MiniMapCamera::updateMapCar() {
    moveAbove(car.get());
}

void MiniMapCamera::setCar(nf::GameObject* driven) {
    car = driven;
}

void MiniMapCamera::moveAbove(const nf::GameObject* followed) {
    // A followed object at height 2 puts the camera at 50.
    if (followed)
        transform().setPosition(followed->transform().position() + nf::Vec3(0, kHeightAbove, 0));
}

NF_COMPONENT(MiniMapCamera) {
    t.field("player", &MiniMapCamera::player);
    t.method("updateMapPlayer", &MiniMapCamera::updateMapPlayer);
    t.method("updateMapCar", &MiniMapCamera::updateMapCar);
}
