#pragma once
// The simulated ad service's foot in the engine: a component on an object of the persistent
// scene that owns what the service shows on the screen (its children, see SimulatedAdView).
// While it is enabled the service is one of the engine's services: it is ticked with the
// frame's real time at the frame's service hand-off, so every callback reaches the game at that
// one point and ads go on while the time scale is 0. The component itself does not tick.
#include "platform/ads/simulated_ad_view.h"
#include "platform/scene/component.h"

#include <memory>

namespace nf {

class Engine;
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
    void onEnable() override;
    void onDisable() override;

private:
    // The service's turn at the hand-off.
    void deliver(float realSeconds);

    SimulatedAdService* service_ = nullptr;
    Engine* engine_ = nullptr;
    std::unique_ptr<SimulatedAdView> view_;
};

} // namespace nf
