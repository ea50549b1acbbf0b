#include "platform/ads/ad_service.h"

#include "platform/ads/simulated_ad_service.h"

namespace nf {
namespace {
std::unique_ptr<AdService>& installed() {
    static std::unique_ptr<AdService> service;
    return service;
}
} // namespace

AdService& adService() {
    if (!installed())
        installed() = std::make_unique<SimulatedAdService>(std::vector<SimulatedPlacement>{});
    return *installed();
}

void setAdService(std::unique_ptr<AdService> service) {
    installed() = std::move(service);
}

} // namespace nf
