#pragma once
// The machine gun's reload: the box magazine drops 0.4 m and comes home, turning about its own z
// axis by 10 degrees per frame tick as it goes (away going out, back coming home), and is set
// square again when it is home.
#include "weapons/magazineLoader.h"

class M249LoadBulls : public magazineLoader {
public:
    static constexpr float kTurnPerTick = 10; // [Units: deg] per frame tick, not per second

    nf::Vec3 inPlaceRotation{0}; // [Units: deg] local angles of the magazine at home

    M249LoadBulls();

protected:
    void afterMove(nf::Transform& part, bool wentOut) override;
    void home() override;
};
