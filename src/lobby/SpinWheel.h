#pragma once
// The bonus wheel: a spin turns the wheel about its own z axis for 2 to 5 s at 550 to 800
// degrees per second, slowing by 500 degrees per second squared in its last second. Stopping in
// the prize sector (strictly between 147.5 and 206.9 degrees) pays 30000 coins once the
// connectivity probe reaches its address (WheelPrize, which waits for it through scene loads);
// stopping anywhere else offers the "spinwheelAd" interstitial.
#include "platform/scene/component.h"

class SpinWheel : public nf::Component {
public:
    static constexpr int kPrizeCoins = 30000;
    static constexpr float kPrizeFrom = 147.5f; // [Units: degrees] exclusive
    static constexpr float kPrizeTo = 206.9f;   // [Units: degrees] exclusive
    static constexpr float kSlowingFrom = 1;    // [Units: s] of spin left when slowing starts
    static constexpr float kSlowing = 500;      // [Units: degrees/s^2]

    bool IsSpin = false;                // true while the wheel turns
    float time = 0;                     // [Units: s] of spin left
    float speed = 0;                    // [Units: degrees/s]
    nf::Ref<nf::GameObject> spinButton; // wired to spin() in the scene; not read here

    // Starts a spin, or restarts a running one without an outcome for it.
    void spin();
    // True for an angle [Units: degrees, 0 to 360) inside the prize sector.
    static bool inPrizeSector(float angle);
    // The wheel's angle about its own z axis [Units: degrees, 0 to 360).
    float angle() const;

    void update() override;
};
