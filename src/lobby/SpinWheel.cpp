/*
 * spin() only draws a random duration and rate; the turning happens in update(), frame by frame,
 * while IsSpin holds. On the frame the time runs out, the resting angle decides between the prize
 * and the advert, once per spin.
 */
#include "lobby/SpinWheel.h"

#include "ads/adsMonetization.h"
#include "lobby/WheelPrize.h"
#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/time/time.h"

bool SpinWheel::inPrizeSector(float angle) {
    return angle > kPrizeFrom && angle < kPrizeTo;
}

float SpinWheel::angle() const {
    return transform().localEulerAngles().z;
}

void SpinWheel::spin() {
    time = nf::random().range(2.f, 5.f);
    speed = nf::random().range(550.f, 800.f);
    IsSpin = true;
}

void SpinWheel::update() {
    if (!IsSpin)
        return;
    const float dt = nf::Time::deltaTime();
    time -= dt;
    transform().setLocalRotation(transform().localRotation() *
                                 nf::angleAxis(speed * dt, nf::kForward));
    // The slowest start, 550, loses about 500 over the last second and ends near 50, so at
    // ordinary frame lengths the wheel never turns backwards.
    if (time <= kSlowingFrom)
        speed -= kSlowing * dt;
    if (time > 0)
        return;
    IsSpin = false;
    if (inPrizeSector(angle()))
        WheelPrize::claim(kPrizeCoins);
    else if (adsMonetization* ads = adsMonetization::mon)
        ads->showSpinWheelAd();
}

NF_COMPONENT(SpinWheel) {
    t.field("IsSpin", &SpinWheel::IsSpin);
    t.field("time", &SpinWheel::time);
    t.field("speed", &SpinWheel::speed);
    t.field("spinButton", &SpinWheel::spinButton);
    t.method("spin", &SpinWheel::spin);
}
