#pragma once
// The game's one link to the ad service: it starts the service once per run, keeps a banner at
// the bottom centre, shows interstitials on request or at random moments, shows the two
// rewarded ads and pays their coins, and starts the game once the ad that the lobby's play
// button asked for has ended.
//
// The first instance created becomes `mon`, the service's listener, and survives every scene
// load; instances in scenes loaded later stay idle (no listener, no banner). Other components
// reach the active one through `mon`. Every callback arrives on the main thread, from the frame.
#include "platform/ads/ad_service.h"
#include "platform/core/context.h"
#include "platform/scene/component.h"
#include "platform/time/task.h"

#include <string>

class adsMonetization : public nf::Component, public nf::AdListener {
public:
    // The active instance of the running engine; null until the first instance is created, and
    // again once it has gone (a new engine starts afresh).
    static nf::ContextPointer<adsMonetization> mon;

    // Coins for watching the free-coins rewarded ad to the end.
    static constexpr int kRewardedCoins = 1000;
    // [Units: s] of game time between two looks at whether the banner has loaded.
    static constexpr float kBannerRetrySeconds = 0.5f;
    // A random ad is drawn from [1, kRandomAdDrawEnd): 1 to 13, and only kRandomAdWinningDraw
    // shows one. After a win, this many random-ad requests are ignored.
    static constexpr int kRandomAdDrawEnd = 14;
    static constexpr int kRandomAdWinningDraw = 2;
    static constexpr int kRandomAdCoolDown = 10;
    // The build index of the game world, and the loading overlay shown while it loads.
    static constexpr int kGameSceneIndex = 1;
    static constexpr const char* kLoadingOverlayName = "Loading...";

    adsMonetization();

    std::string placementBannerId = "Android_Banner";
    std::string placementNormalVideo = "Android_Interstitial";
    std::string placementRewardedVideo = "Android_Rewarded";
    std::string placementRewardedVideoX3Money = "x3money";
    std::string placementNormalVideoSpinWheel = "spinwheelAd";
    // The ad service's game identifier: the setting "ads.gameId".
    std::string gameId;
    bool testGameMode = false;
    // Coins earned in the last game, kept from the triple-coins request until its ad ends.
    int money = 0;
    // When true, the game starts as soon as the current ad ends (whatever the ad and result).
    bool wantPlay = false;
    // Random-ad requests still to be ignored. [Limit: 0 to kRandomAdCoolDown]
    int dontTryRandom = 0;

    // An interstitial now; with none ready, starts the game at once when `play`.
    void displayAd(bool play);
    // An interstitial with a chance of 1 in 13, then none for the next ten requests.
    void randomAd();
    // Shows the banner again if its placement is ready now; does not wait.
    void showBannerAgain();
    // Hides the banner without destroying it. It also wins over a banner still waiting to
    // load: that one is not shown when it loads.
    void stopShowBannerAgain();
    // Puts the banner at the bottom centre and waits for it to load.
    void showBanner();
    void showSpinWheelAd();
    void ShowRewardedVideo();
    // Remembers `earned` as `money` and shows the triple-coins ad, both only if that ad is ready.
    void ShowRewardedVideoX3Money(int earned);
    // Shows the loading overlay and loads the game world.
    void goPlay();

    void adReady(const std::string& placement) override;
    void adError(const std::string& message) override;
    void adStarted(const std::string& placement) override;
    void adFinished(const std::string& placement, nf::ShowResult result) override;

    void awake() override;
    void onDestroy() override;

private:
    // Shows the banner once it has loaded, unless a hide came after this request.
    nf::Task waitForBanner();
    void grantFinishedReward(const std::string& placement);

    bool listening_ = false;
    // Counts banner requests and hides; a waiting banner shows only while it is the latest.
    int bannerRequest_ = 0;
};
