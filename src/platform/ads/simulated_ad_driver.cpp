#include "platform/ads/simulated_ad_driver.h"

#include "platform/ads/simulated_ad_service.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

namespace nf {

void SimulatedAdDriver::awake() {
    view_ = std::make_unique<SimulatedAdView>(gameObject(), [this] {
        if (service_)
            service_->pressClose();
    });
}

void SimulatedAdDriver::onEnable() {
    engine_ = &gameObject().scene().engine();
    engine_->addHandOff(Engine::HandOff::Services, this,
                        [this](float realSeconds) { deliver(realSeconds); });
}

void SimulatedAdDriver::onDisable() {
    if (engine_)
        engine_->removeHandOff(this);
    engine_ = nullptr;
}

void SimulatedAdDriver::deliver(float realSeconds) {
    if (service_)
        service_->tick(realSeconds);
    // After the tick: a show asked for by a callback is on the screen in this frame already.
    if (view_)
        view_->show(service_);
}

NF_COMPONENT(SimulatedAdDriver) {}

} // namespace nf
