#pragma once
// What the crosshair feeds: the gun in hand, which fires by itself while the crosshair rests on
// an enemy and gives its button fire back a while after the crosshair leaves it. The gun base
// derives from it; the crosshair finds the first active one in the scene.
#include "platform/scene/component.h"

class CrosshairTarget : public nf::Component {
public:
    // The crosshair rests on an enemy `distance` metres away (every frame tick it does).
    virtual void ShotCrosshear(float distance) = 0;
    // The crosshair left the enemy for another object.
    virtual void initCrossHairDiffrents() = 0;
};
