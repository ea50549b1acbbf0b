#pragma once
// The pump shotgun (shown as "Benelli-M4"): one hit ray per fire interval, but a pellet volley
// on every frame tick the fire button is held; its reload is the pump sliding back and forth.
#include "weapons/firearmModel.h"

class shotGunBullet;

class Bennelli : public firearmModel {
public:
    nf::Ref<shotGunBullet> shot; // the pellet thrower on the gun's own object

    void start() override;

protected:
    // The pump and the pellets are found after the numbers are set.
    void findParts() override {}
    void afterHeldTick() override;
};
