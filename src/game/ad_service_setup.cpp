/*
 * Pairs each placement id held by a default-constructed adsMonetization with its kind of ad, then
 * hands the platform a simulated service that knows them; ownership passes with the unique_ptr.
 */
#include "game/ad_service_setup.h"

#include "ads/adsMonetization.h"
#include "platform/ads/simulated_ad_service.h"

#include <memory>

void installGameAdService() {
    // The placement ids are the ones the advertising component asks for.
    const adsMonetization ids;
    nf::setAdService(std::make_unique<nf::SimulatedAdService>(std::vector<nf::SimulatedPlacement>{
        {ids.placementBannerId, nf::AdKind::Banner},
        {ids.placementNormalVideo, nf::AdKind::Interstitial},
        {ids.placementRewardedVideo, nf::AdKind::Rewarded},
        {ids.placementRewardedVideoX3Money, nf::AdKind::Rewarded},
        {ids.placementNormalVideoSpinWheel, nf::AdKind::Interstitial},
    }));
}
