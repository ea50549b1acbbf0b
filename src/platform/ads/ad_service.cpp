/*
 * Keeps the installed service in the context and creates the default on the first request that
 * finds the slot empty, which is also how installing null takes effect.
 */
#include "platform/ads/ad_service.h"

#include "platform/ads/simulated_ad_service.h"
#include "platform/core/context.h"

namespace nf {
namespace {
std::unique_ptr<AdService>& installed() {
    return context().get<std::unique_ptr<AdService>>();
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
