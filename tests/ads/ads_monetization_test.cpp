/*
 * Runs the ad component in a real engine against a scripted service. A test sets which placements
 * are ready, calls the component, steps frames where time matters and ends an ad by hand; then it
 * compares the recorded requests, scene loads and coins with what it expects. The fixture's scene
 * source only notes build indexes, so a started game shows up as a 1 in `loads`. Tests of random
 * ads first search for a seed whose draws are known to win or lose, which makes their outcome
 * repeatable.
 */
#include "ads/adsMonetization.h"
#include "ads/scripted_ad_service.h"
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace nf::test {
namespace {

// The scripted service compares placements as exact strings, so these must be spelled as the
// component asks for them.
const std::string kBanner = "Android_Banner";
const std::string kInterstitial = "Android_Interstitial";
const std::string kRewarded = "Android_Rewarded";
const std::string kX3Money = "x3money";
const std::string kSpinWheel = "spinwheelAd";

class AdsMonetizationTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder exists before the
    // engine, and the engine before the ad service that is installed in it.
    ScopedDataDir dataDir;
    Engine engine{platformSetup()};
    InstalledScriptedAdService ads; // in the engine's context
    std::vector<int> loads;         // build indexes, in load order

    AdsMonetizationTest() {
        // The source adds no objects, so whatever a test finds after a load has outlived it.
        engine.setSceneSource([this](int index, Scene&) { loads.push_back(index); });
    }

    // The component has done its start-up work when this returns: tests check the service straight
    // after it, without a frame.
    adsMonetization& create(Scene& scene) {
        return scene.createObject("Ads").addComponent<adsMonetization>();
    }
    adsMonetization& create() { return create(engine.scene()); }

    // With the default step, five frames make up one half-second wait of the banner task.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
};

TEST_F(AdsMonetizationTest, FirstInstanceStartsTheServiceAndSurvivesSceneLoads) {
    // Written before create(), because the game id reaches the service while the component is
    // being created.
    writeFile(dataDir / "settings.json", R"({"ads.gameId": "game-4711"})");
    adsMonetization& first = create();
    // A Ref can tell that its object is gone, which the plain reference `first` cannot.
    const Ref<adsMonetization> alive(&first);

    EXPECT_EQ(adsMonetization::mon, &first);
    EXPECT_EQ(ads->listenerCount(), 1);
    EXPECT_EQ(ads->initialiseCalls, 1);
    EXPECT_EQ(ads->gameId, "game-4711");
    EXPECT_FALSE(ads->testMode);
    EXPECT_EQ(ads->bannerPosition, BannerPosition::BottomCenter);

    engine.loadSceneNow(0);
    frames(2);
    ASSERT_TRUE(alive) << "the first instance outlives scene loads";
    EXPECT_EQ(adsMonetization::mon, &first);
}

TEST_F(AdsMonetizationTest, InstanceInAReloadedSceneStaysIdle) {
    // Replaces the recording source: now a load creates an instance, so the second load leaves two
    // of them, the kept one and an idle newcomer.
    engine.setSceneSource([this](int, Scene& scene) {
        scene.beginBatch();
        create(scene);
        scene.endBatch();
    });
    engine.loadSceneNow(0);
    adsMonetization* first = adsMonetization::mon;
    ASSERT_NE(first, nullptr);
    // Emptied so that a banner position set by the second instance would show up below.
    ads->bannerPosition.reset();

    engine.loadSceneNow(0);
    frames(20);
    EXPECT_EQ(adsMonetization::mon, first);
    EXPECT_NE(engine.scene().findFirst<adsMonetization>(), nullptr) << "the second one exists";
    EXPECT_EQ(ads->listenerCount(), 1);
    EXPECT_EQ(ads->initialiseCalls, 1);
    EXPECT_FALSE(ads->bannerPosition.has_value());
    // Five frames cover one wait. A banner task run by the second instance too would add a second
    // entry.
    ads->setReady(kBanner);
    frames(5);
    EXPECT_EQ(ads->bannersShown, std::vector<std::string>{kBanner}) << "only the first one's task";
}

TEST_F(AdsMonetizationTest, BannerTaskLooksEveryHalfSecondOfGameTimeUntilTheBannerIsReady) {
    create();
    EXPECT_EQ(ads->readyQueries[kBanner], 1) << "the first look comes at creation";
    // Four frames reach t = 0.4 s, just short of the second look; the fifth reaches 0.5 s.
    frames(4);
    EXPECT_EQ(ads->readyQueries[kBanner], 1);
    frames(1);
    EXPECT_EQ(ads->readyQueries[kBanner], 2) << "t = 0.5 s";
    frames(10);
    EXPECT_EQ(ads->readyQueries[kBanner], 4) << "t = 1.0 s and 1.5 s";

    // At time scale 0 these 20 frames add no game time, so the task stays at t = 1.5 s.
    Time::setTimeScale(0);
    frames(20);
    EXPECT_EQ(ads->readyQueries[kBanner], 4) << "the waits stop while the game is stopped";
    Time::setTimeScale(1);

    // Readiness alone shows nothing: the task notices it at its next look, five frames on at t =
    // 2.0 s, which is query number 5.
    ads->setReady(kBanner);
    EXPECT_TRUE(ads->bannersShown.empty());
    frames(5);
    EXPECT_EQ(ads->bannersShown, std::vector<std::string>{kBanner});
    frames(20);
    EXPECT_EQ(ads->readyQueries[kBanner], 5) << "the task ends once the banner is shown";
}

// A game that starts before the banner has loaded hides it; the banner that loads later must
// not appear over the game.
TEST_F(AdsMonetizationTest, AHideAfterTheBannerWasAskedForWinsWhenTheBannerLoads) {
    adsMonetization& ad = create();
    // Puts the hide at t = 0.3 s, inside the wait for the look at 0.5 s. The 20 frames after it
    // run well past that look.
    frames(3);
    ad.stopShowBannerAgain();
    ads->setReady(kBanner);
    frames(20);
    EXPECT_TRUE(ads->bannersShown.empty()) << "the waiting banner came up after the hide";

    // Taken back first, so that showBanner() finds nothing at its own first look and has to wait
    // half a second like the task at creation.
    ads->setReady(kBanner, false);
    ad.showBanner();
    ads->setReady(kBanner);
    frames(5);
    EXPECT_EQ(ads->bannersShown, std::vector<std::string>{kBanner}) << "a later request shows";
}

TEST_F(AdsMonetizationTest, ShowBannerPlacesItAtTheBottomAndWaitsForIt) {
    // Ready before create(), so the first look shows the banner and no task is left waiting. What
    // creation recorded is then dropped, and the checks see showBanner() alone.
    ads->setReady(kBanner);
    adsMonetization& ad = create();
    ads->bannerPosition.reset();
    ads->bannersShown.clear();
    ad.showBanner();
    EXPECT_EQ(ads->bannerPosition, BannerPosition::BottomCenter);
    EXPECT_EQ(ads->bannersShown, std::vector<std::string>{kBanner});
}

TEST_F(AdsMonetizationTest, BannerAgainOnlyWhenReadyAndHiddenWithItsDebugLine) {
    // No frame runs in this test, so the task waiting since creation cannot show a banner of its
    // own once the placement is ready.
    adsMonetization& ad = create();
    ad.showBannerAgain();
    EXPECT_TRUE(ads->bannersShown.empty()) << "not ready: no wait, no banner";
    ads->setReady(kBanner);
    ad.showBannerAgain();
    EXPECT_EQ(ads->bannersShown, std::vector<std::string>{""}) << "shown without a placement";

    LogCapture log;
    ad.stopShowBannerAgain();
    EXPECT_TRUE(log.has("hideee"));
    EXPECT_EQ(ads->hideBannerCalls, 1);
}

TEST_F(AdsMonetizationTest, PlayWithNoInterstitialReadyLoadsTheGameAtOnce) {
    adsMonetization& ad = create();
    // The overlay is found by its object name and hidden by zero scale rather than by being
    // inactive; showing it means setting the scale to 1.
    GameObject& loading = engine.scene().createObject("Loading...");
    loading.transform().setLocalScale(Vec3(0));

    ad.displayAd(true);
    // displayAd() only asks for the load. The next frame carries it out, which is why `loads` is
    // read after frames(1).
    EXPECT_TRUE(engine.hasPendingLoad());
    EXPECT_EQ(loading.transform().localScale(), Vec3(1)) << "the loading overlay is shown";
    frames(1);
    EXPECT_EQ(loads, std::vector<int>{1});
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(AdsMonetizationTest, AdOnRequestWithNothingReadyDoesNothing) {
    adsMonetization& ad = create();
    ad.displayAd(false);
    frames(1);
    EXPECT_FALSE(ad.wantPlay);
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(loads.empty());
}

TEST_F(AdsMonetizationTest, PlayWithAnInterstitialReadyLoadsTheGameWhenItEndsWhateverTheResult) {
    adsMonetization& ad = create();
    ads->setReady(kInterstitial);
    // One instance serves all three rounds although each ends in a scene load: it outlives loads,
    // so `ad` stays valid. Each round must also leave wantPlay cleared for the next.
    for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished}) {
        SCOPED_TRACE(static_cast<int>(result));
        loads.clear();
        ads->shown.clear();
        ad.displayAd(true);
        EXPECT_EQ(ads->shown, std::vector<std::string>{kInterstitial});
        frames(3);
        EXPECT_TRUE(loads.empty()) << "the game waits for the ad";

        // finish() calls the listener directly, so wantPlay is already false on return, while the
        // load still waits for a frame.
        ads->finish(kInterstitial, result);
        EXPECT_FALSE(ad.wantPlay);
        frames(1);
        EXPECT_EQ(loads, std::vector<int>{1});
    }
}

TEST_F(AdsMonetizationTest, WhilePlayIsWantedAFinishedRewardedAdStartsTheGameInsteadOfPaying) {
    preferences().setInt("coins", 10000);
    adsMonetization& ad = create();
    ads->setReady(kInterstitial);
    ad.displayAd(true);
    // The ad that ends is the rewarded one, which would otherwise add 1000 coins. The wanted play
    // decides instead: the balance stays at 10000 and a load is pending.
    ads->finish(kRewarded, ShowResult::Finished);
    EXPECT_EQ(preferences().getInt("coins"), 10000);
    EXPECT_TRUE(engine.hasPendingLoad());
}

// The first seed from which the shared generator's draws satisfy `wanted`.
std::uint64_t seedWhere(const std::function<bool(Random&)>& wanted) {
    // A fresh generator per seed gives `wanted` the same draws that the shared one gives after
    // being seeded so. Some seed must satisfy `wanted`, as the loop has no other end.
    for (std::uint64_t seed = 1;; ++seed) {
        Random probe(seed);
        if (wanted(probe))
            return seed;
    }
}

// Has to use the bounds randomAd() uses, one draw per call, or a seed found here would not predict
// the component's draws. A draw of 2 wins.
int drawOfRandomAd(Random& r) {
    return r.range(1, adsMonetization::kRandomAdDrawEnd);
}

TEST_F(AdsMonetizationTest, RandomAdWithoutAWinningDrawShowsNothingAndDrawsAgainEachTime) {
    // Thirteen losing draws for the thirteen calls below: a loss leaves dontTryRandom at 0, so the
    // next call draws again.
    random().seed(seedWhere([](Random& r) {
        for (int i = 0; i < 13; ++i)
            if (drawOfRandomAd(r) == 2)
                return false;
        return true;
    }));
    adsMonetization& ad = create();
    ads->setReady(kInterstitial);
    for (int i = 0; i < 13; ++i) {
        ad.randomAd();
        EXPECT_EQ(ad.dontTryRandom, 0);
    }
    EXPECT_TRUE(ads->shown.empty());
}

TEST_F(AdsMonetizationTest, WinningRandomAdShowsAnInterstitialThenTenRequestsOnlyCountDown) {
    // The left side of && draws first, so this asks for wins on draws one and two. The second is
    // used by the twelfth call overall, because the ten calls between them draw nothing.
    random().seed(
        seedWhere([](Random& r) { return drawOfRandomAd(r) == 2 && drawOfRandomAd(r) == 2; }));
    adsMonetization& ad = create();
    ads->setReady(kInterstitial);

    ad.randomAd();
    EXPECT_EQ(ads->shown, std::vector<std::string>{kInterstitial});
    EXPECT_FALSE(ad.wantPlay);
    EXPECT_EQ(ad.dontTryRandom, 10);
    for (int left = 9; left >= 0; --left) {
        ad.randomAd();
        EXPECT_EQ(ad.dontTryRandom, left);
    }
    EXPECT_EQ(ads->shown.size(), 1u) << "the ten requests after a win draw nothing";

    ad.randomAd();
    EXPECT_EQ(ads->shown.size(), 2u) << "the eleventh draws again (and wins)";
    EXPECT_EQ(ad.dontTryRandom, 10);
}

TEST_F(AdsMonetizationTest, WinningRandomAdStartsTheCoolDownEvenWithNothingReady) {
    random().seed(seedWhere([](Random& r) { return drawOfRandomAd(r) == 2; }));
    adsMonetization& ad = create();
    ad.randomAd();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(ad.dontTryRandom, 10);
}

TEST_F(AdsMonetizationTest, EachAdOnRequestIsShownOnlyWhenItsPlacementIsReady) {
    struct Case {
        std::string placement;
        std::function<void(adsMonetization&)> request;
    };
    const std::vector<Case> cases = {
        {kRewarded, [](adsMonetization& a) { a.ShowRewardedVideo(); }},
        {kSpinWheel, [](adsMonetization& a) { a.showSpinWheelAd(); }},
        {kX3Money, [](adsMonetization& a) { a.ShowRewardedVideoX3Money(500); }},
        {kInterstitial, [](adsMonetization& a) { a.displayAd(false); }},
    };
    adsMonetization& ad = create();
    // Placements made ready stay so for the later cases. By the last one the other three are
    // ready, and the interstitial request must still show nothing until its own is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        ads->shown.clear();
        c.request(ad);
        EXPECT_TRUE(ads->shown.empty());
        ads->setReady(c.placement);
        c.request(ad);
        EXPECT_EQ(ads->shown, std::vector<std::string>{c.placement});
    }
}

TEST_F(AdsMonetizationTest, TripleCoinsRemembersTheEarnedCoinsOnlyWhenItsAdIsReady) {
    adsMonetization& ad = create();
    ads->setReady(kX3Money);
    ad.ShowRewardedVideoX3Money(500);
    EXPECT_EQ(ad.money, 500);
    ads->setReady(kX3Money, false);
    // Not ready, so the 700 is dropped and the 500 remembered for the earlier ad stays.
    ad.ShowRewardedVideoX3Money(700);
    EXPECT_EQ(ad.money, 500);
}

TEST_F(AdsMonetizationTest, FinishedAdsPayTheirCoinsAndOthersPayNothing) {
    struct Case {
        std::string placement;
        ShowResult result;
        int coinsAdded;
        bool warned;
    };
    const std::vector<Case> cases = {
        {kRewarded, ShowResult::Finished, 1000, false},
        {kX3Money, ShowResult::Finished, 1000, false}, // 500 earned in the game: twice more
        {kRewarded, ShowResult::Skipped, 0, false},
        {kX3Money, ShowResult::Skipped, 0, false},
        {kRewarded, ShowResult::Failed, 0, true},
        {kInterstitial, ShowResult::Finished, 0, false},
        {kSpinWheel, ShowResult::Finished, 0, false},
    };
    adsMonetization& ad = create();
    // Asked once for the whole table: the remembered 500 makes the x3money reward 2 * 500 = 1000,
    // the same sum as the rewarded ad's.
    ads->setReady(kX3Money);
    ad.ShowRewardedVideoX3Money(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " " + std::to_string(static_cast<int>(c.result)));
        preferences().setInt("coins", 10000);
        // A new capture per case, so that the warning of the failed ad is not found again in the
        // next case.
        LogCapture log;
        ads->finish(c.placement, c.result);
        EXPECT_EQ(preferences().getInt("coins"), 10000 + c.coinsAdded);
        EXPECT_EQ(log.has("The ad did not finish due to an error."), c.warned);
    }
    EXPECT_TRUE(loads.empty());
}

TEST_F(AdsMonetizationTest, RewardsOnABalanceNearTheLimitStopAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    adsMonetization& ad = create();
    ads->setReady(kX3Money);
    // Twice this amount is 2147483656, already 9 above the int limit, so the doubling has to be
    // bounded as well as the sum. The plain reward of 1000 would pass the limit by 900.
    ad.ShowRewardedVideoX3Money(kMax / 2 + 5);
    for (const std::string& placement : {kRewarded, kX3Money}) {
        preferences().setInt("coins", kMax - 100);
        ads->finish(placement, ShowResult::Finished);
        EXPECT_EQ(preferences().getInt("coins"), kMax) << placement;
    }
}

TEST_F(AdsMonetizationTest, ServiceErrorWritesItsDebugLine) {
    create();
    // Opened after create(), so only what is logged from here on is searched.
    LogCapture log;
    ads->error("no fill");
    EXPECT_TRUE(log.has("errorr"));
}

TEST_F(AdsMonetizationTest, DestroyedInstanceStopsListeningAndLetsANewOneTakeOver) {
    adsMonetization& first = create();
    destroy(&first.gameObject());
    // destroy() takes effect with the frame; `first` must not be used after it.
    frames(1);
    EXPECT_EQ(ads->listenerCount(), 0);
    EXPECT_EQ(adsMonetization::mon, nullptr);

    adsMonetization& next = create();
    EXPECT_EQ(adsMonetization::mon, &next);
    // The service outlives the component and keeps counting: one start for each of the two
    // instances.
    EXPECT_EQ(ads->initialiseCalls, 2);
}

} // namespace
} // namespace nf::test
