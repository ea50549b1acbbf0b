#include "lobby/SpinWheel.h"

#include "ads/adsMonetization.h"
#include "lobby/coin_balance.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/reflect/registry.h"
#include "platform/storage/settings.h"
#include "platform/time/time.h"
#include "platform/web/web_request.h"

namespace {
constexpr const char* kDefaultProbeAddress = "https://www.example.com/";
constexpr float kDefaultProbeTimeout = 5; // [Units: s]
} // namespace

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
    if (time <= kSlowingFrom)
        speed -= kSlowing * dt;
    if (time > 0)
        return;
    IsSpin = false;
    if (inPrizeSector(angle()))
        startCoroutine(checkInternetConnection([this](bool online) { payPrize(online); }));
    else if (adsMonetization* ads = adsMonetization::mon)
        ads->showSpinWheelAd();
}

nf::Task SpinWheel::checkInternetConnection(std::function<void(bool)> action) {
    if (nf::settingInt("probe.enabled", 1) == 0) {
        nf::logDebug("connectivity probe is off");
        action(false);
        co_return;
    }
    const auto request =
        nf::WebRequest::get(nf::settingString("probe.address", kDefaultProbeAddress),
                            nf::settingPositiveFloat("probe.timeoutSeconds", kDefaultProbeTimeout));
    co_await request->completion();
    if (!request->error().empty())
        nf::logDebug("connectivity probe: " + request->error());
    action(request->error().empty());
}

void SpinWheel::payPrize(bool isConnected) {
    if (!isConnected)
        return;
    lobby::addCoins(kPrizeCoins);
    lobby::refreshCoinDisplay();
}

NF_COMPONENT(SpinWheel) {
    t.field("IsSpin", &SpinWheel::IsSpin);
    t.field("time", &SpinWheel::time);
    t.field("speed", &SpinWheel::speed);
    t.field("spinButton", &SpinWheel::spinButton);
    t.method("spin", &SpinWheel::spin);
}
