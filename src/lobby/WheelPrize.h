#pragma once
// A prize the bonus wheel has won, waiting for the connectivity probe's answer. It lives on an
// object of its own that is kept through scene loads, so leaving the lobby before the probe
// answers loses nothing: when the answer comes, in whatever scene is loaded then, an online
// device gets the coins and an offline one nothing, and the object goes.
//
// The probe is set in settings.json: "probe.address" (the page to fetch),
// "probe.timeoutSeconds" (above 0: how long the request may take before the device counts as
// offline) and "probe.enabled" (0 sends no request: the device counts as offline).
#include "platform/scene/component.h"
#include "platform/time/task.h"

#include <functional>

class WheelPrize : public nf::Component {
public:
    static constexpr const char* kObjectName = "Wheel Prize";
    static constexpr const char* kDefaultProbeAddress = "https://www.example.com/";
    static constexpr float kDefaultProbeTimeout = 5; // [Units: s]

    // Sends the probe for a won prize of `coins` [Limit: >= 0], on a fresh object of its own.
    static void claim(int coins);

private:
    // Sends the probe and calls `action` with whether the page answered without an error.
    nf::Task checkInternetConnection(std::function<void(bool)> action);
    void payPrize(bool isConnected);

    int coins_ = 0;
};
