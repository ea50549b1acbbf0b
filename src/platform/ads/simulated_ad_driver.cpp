#include "platform/ads/simulated_ad_driver.h"

#include "platform/ads/simulated_ad_service.h"
#include "platform/reflect/registry.h"
#include "platform/time/time.h"

namespace nf {

void SimulatedAdDriver::awake() {
    view_ = std::make_unique<SimulatedAdView>(gameObject(), [this] {
        if (service_)
            service_->pressClose();
    });
}

void SimulatedAdDriver::update() {
    if (service_)
        service_->tick(Time::unscaledDeltaTime());
    // After the tick: a show asked for by a callback is on the screen in this frame already.
    if (view_)
        view_->show(service_);
}

NF_COMPONENT(SimulatedAdDriver) {}

} // namespace nf
