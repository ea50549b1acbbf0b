/*
 * Connects the game to the ad service, from start-up to paying rewards. The first instance to
 * awake registers as listener, starts the service and launches a coroutine that polls for the
 * banner. Requests to show an ad go through only if its placement is ready, and what follows from
 * one is decided later, in adFinished. State set at request time carries over to that callback:
 * wantPlay makes the end of the ad load the game world, and money holds the amount the
 * triple-coins reward is worked out from.
 */
#include "ads/adsMonetization.h"

#include "ads/CoinBalanceDisplay.h"
#include "ads/RewardMessageDisplay.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/saturating.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings.h"
#include "progress/coin_balance.h"

namespace {
// Used when the settings name no game identifier of their own.
constexpr const char* kDefaultGameId = "nightfall-strike";
} // namespace

nf::ContextPointer<adsMonetization> adsMonetization::mon;

adsMonetization::adsMonetization() : gameId(nf::settingString("ads.gameId", kDefaultGameId)) {}

void adsMonetization::awake() {
    if (mon)
        return;
    nf::AdService& ads = nf::adService();
    // Registered before initialise, so a callback raised during start-up already has its listener.
    ads.addListener(*this);
    listening_ = true;
    ads.initialise(gameId, testGameMode);
    ads.setBannerPosition(nf::BannerPosition::BottomCenter);
    startCoroutine(waitForBanner());
    mon = this;
    nf::dontDestroyOnLoad(gameObject());
}

void adsMonetization::onDestroy() {
    // An instance that awake turned away never registered, so its destruction leaves the listener
    // and mon of the active one alone.
    if (listening_)
        nf::adService().removeListener(*this);
    listening_ = false;
    if (mon == this)
        mon = nullptr;
}

nf::Task adsMonetization::waitForBanner() {
    const int request = ++bannerRequest_;
    // Game time, as every timed wait of the game: the retries pause while the time scale is 0
    // and go on when the game runs again.
    while (!nf::adService().isReady(placementBannerId)) {
        co_await nf::WaitForSeconds{kBannerRetrySeconds};
        // A hide or a newer request during the wait raises the counter. If this wait began as
        // request 1 and a hide made it 2, it ends here without showing the banner.
        if (request != bannerRequest_)
            co_return;
    }
    nf::adService().showBanner(placementBannerId);
}

void adsMonetization::showBanner() {
    nf::adService().setBannerPosition(nf::BannerPosition::BottomCenter);
    startCoroutine(waitForBanner());
}

void adsMonetization::showBannerAgain() {
    if (nf::adService().isReady(placementBannerId))
        nf::adService().showBanner();
}

void adsMonetization::stopShowBannerAgain() {
    nf::logDebug("hideee");
    ++bannerRequest_;
    nf::adService().hideBanner();
}

void adsMonetization::displayAd(bool play) {
    wantPlay = play;
    if (nf::adService().isReady(placementNormalVideo))
        nf::adService().show(placementNormalVideo);
    else if (wantPlay)
        goPlay();
}

// After a win the counter is 10, so the next ten calls only count it down to 0 and the eleventh
// draws again. The cool-down starts even if displayAd found no ad ready.
void adsMonetization::randomAd() {
    if (dontTryRandom > 0) {
        --dontTryRandom;
        return;
    }
    if (nf::random().range(1, kRandomAdDrawEnd) != kRandomAdWinningDraw)
        return;
    displayAd(false);
    dontTryRandom = kRandomAdCoolDown;
}

void adsMonetization::showSpinWheelAd() {
    if (nf::adService().isReady(placementNormalVideoSpinWheel))
        nf::adService().show(placementNormalVideoSpinWheel);
}

void adsMonetization::ShowRewardedVideo() {
    if (nf::adService().isReady(placementRewardedVideo))
        nf::adService().show(placementRewardedVideo);
}

void adsMonetization::ShowRewardedVideoX3Money(int earned) {
    if (!nf::adService().isReady(placementRewardedVideoX3Money))
        return;
    // Stored only once the ad is known to be ready, and before show, because the reward is
    // computed from it when the ad finishes.
    money = earned;
    nf::adService().show(placementRewardedVideoX3Money);
}

void adsMonetization::goPlay() {
    if (nf::GameObject* loading = nf::find(kLoadingOverlayName))
        loading->transform().setLocalScale(nf::Vec3(1));
    nf::loadScene(kGameSceneIndex);
}

void adsMonetization::adReady(const std::string&) {}

void adsMonetization::adError(const std::string&) {
    nf::logDebug("errorr");
}

void adsMonetization::adStarted(const std::string&) {}

void adsMonetization::adFinished(const std::string& placement, nf::ShowResult result) {
    // Checked before the result, so a failed or skipped ad still starts the game; no reward is
    // paid on this path.
    if (wantPlay) {
        wantPlay = false;
        goPlay();
        return;
    }
    if (result == nf::ShowResult::Failed) {
        nf::logWarning("The ad did not finish due to an error.");
        return;
    }
    if (result == nf::ShowResult::Finished)
        grantFinishedReward(placement);
}

void adsMonetization::grantFinishedReward(const std::string& placement) {
    // Coins go to the store before any display is touched: a missing display loses nothing.
    if (placement == placementRewardedVideo) {
        progress::addCoins(kRewardedCoins);
        if (auto* display = nf::findFirst<CoinBalanceDisplay>())
            display->updateTxt();
    } else if (placement == placementRewardedVideoX3Money) {
        // The game paid the earned coins once already; twice more makes three times in all.
        progress::addCoins(nf::addSaturated(money, money));
        // With money at 200, 400 was added to the balance and the message says 600, counting the
        // 200 paid earlier.
        if (auto* message = nf::findFirst<RewardMessageDisplay>())
            message->showReward(nf::addSaturated(money, nf::addSaturated(money, money)));
    }
}

NF_COMPONENT(adsMonetization) {
    t.method("randomAd", &adsMonetization::randomAd);
    t.method("showBannerAgain", &adsMonetization::showBannerAgain);
    t.method("stopShowBannerAgain", &adsMonetization::stopShowBannerAgain);
    t.method("showBanner", &adsMonetization::showBanner);
    t.method("showSpinWheelAd", &adsMonetization::showSpinWheelAd);
    t.method("ShowRewardedVideo", &adsMonetization::ShowRewardedVideo);
    t.method("ShowRewardedVideoX3Money", &adsMonetization::ShowRewardedVideoX3Money);
    t.method("goPlay", &adsMonetization::goPlay);
}
