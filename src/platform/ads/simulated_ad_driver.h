#pragma once
// The simulated ad service's foot in the engine: a component on an object of the persistent
// scene that ticks the service once per frame with the frame's real time, so every callback
// reaches the game from the frame and ads go on while the time scale is 0. It owns what the
// service shows on the screen (its children, see SimulatedAdView).
#include "platform/ads/simulated_ad_view.h"
#include "platform/scene/component.h"

#include <memory>

namespace nf {

class SimulatedAdService;

class SimulatedAdDriver : public Component {
public:
    // Name of the object the service makes for its driver.
    static constexpr const char* kObjectName = "AdService";

    // The service this driver ticks; null leaves it idle and hides the view.
    void attach(SimulatedAdService* service) { service_ = service; }
    SimulatedAdService* service() const { return service_; }
    // Null until awake.
    const SimulatedAdView* view() const { return view_.get(); }

    void awake() override;
    void update() override;

private:
    SimulatedAdService* service_ = nullptr;
    std::unique_ptr<SimulatedAdView> view_;
};

} // namespace nf
