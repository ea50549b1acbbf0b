#pragma once
// The player as the controls and the pick-ups reach it: the body the sticks and buttons drive,
// the bars a pick-up refills, the coins it pays and the kill figure the death menu shows. The
// player controller (Controllers) is the one there is. They find it by this type, so they need
// nothing of the controller, which holds them as its fields and includes them.
#include "platform/scene/component.h"

class PlayerBody : public nf::Component {
public:
    // One frame of walking from the movement stick (each frame while it is held).
    virtual void movePlayer() = 0;
    // Holds the body where the stick was released (each frame while it is not held).
    virtual void joyStickSaveTransform() = 0;
    virtual void jumpPlayer() = 0;
    // Refill health or shield; false, and no change, when the bar is full.
    virtual bool initHealth() = 0;
    virtual bool initShield() = 0;
    // A coin pick-up's pay.
    virtual void addCoins() = 0;
    // The kill figure the controller keeps: the save record's until this game's first kill, then
    // this game's kills.
    virtual int recordedKills() const = 0;
};
