/*
 * Runs the simulated ad service through whole engine frames and compares the callbacks it sends,
 * in order, with the lines a listener wrote down. A test initialises the service, lets frames pass
 * until the placements are loaded, then shows an ad, lets time pass, presses close and runs one
 * more frame. That last frame matters because callbacks are delivered by the frame and not by the
 * call that caused them. Taking the journal also empties it, so each comparison covers only what
 * came since the last take.
 */
#include "platform/ads/simulated_ad_driver.h"
#include "platform/ads/simulated_ads_test_support.h"

#include <string>
#include <vector>

namespace nf::test {
namespace {

class SimulatedAdServiceTest : public SimulatedAdsTest {
protected:
    // The closing frame has zero length, so it delivers the finish callback without adding time to
    // the ad or to a load. With 0 watched seconds no other frame runs, and the start and finish
    // callbacks both come from that one.
    void watch(const std::string& placement, float watchedSeconds) {
        ads->show(placement);
        seconds(watchedSeconds);
        ads->pressClose();
        engine.frame(0);
    }
};

TEST_F(SimulatedAdServiceTest, PlacementsLoadInRealTimeAfterInitialise) {
    seconds(5);
    EXPECT_FALSE(ads->isReady(kInterstitial)) << "nothing loads before initialise";
    ads->initialise("game", false);
    // A time scale of 0 stops game time, so any loading seen below is driven by real time.
    Time::setTimeScale(0); // ads load while the game is stopped
    // 1.4 s makes 14 frames of 0.1 s and the next call adds the 15th, so the default load has to
    // end at 1.5 s and not a frame sooner.
    seconds(1.4f);
    EXPECT_FALSE(ads->isReady(kInterstitial));
    EXPECT_TRUE(journal.lines.empty());
    seconds(0.1f);
    EXPECT_TRUE(ads->isReady(kBanner));
    EXPECT_TRUE(ads->isReady(kInterstitial));
    EXPECT_TRUE(ads->isReady(kRewarded));
    // The lines follow the order in which the fixture listed the placements, as all three become
    // ready in the same frame.
    EXPECT_EQ(journal.take(),
              (std::vector<std::string>{"ready banner", "ready interstitial", "ready rewarded"}));
}

TEST_F(SimulatedAdServiceTest, LoadAndShowTimesComeFromTheSettings) {
    // The fixture has already constructed the service, so the settings have to be read after
    // construction for this file to count.
    writeFile(dataDir / "settings.json", R"({"ads.loadSeconds": 0.5, "ads.showSeconds": 2})");
    ads->initialise("game", false);
    // Half a second is well short of the default load, so being ready here shows that the setting
    // was used.
    seconds(0.5f);
    EXPECT_TRUE(ads->isReady(kInterstitial));
    ads->show(kInterstitial);
    seconds(2);
    EXPECT_TRUE(ads->canClose());
    EXPECT_EQ(ads->showSeconds(), 2);
}

TEST_F(SimulatedAdServiceTest, ShownPlacementLoadsAgainAfterItEnds) {
    startLoaded();
    ads->show(kRewarded);
    // Showing uses up the loaded ad at once, before any frame has run.
    EXPECT_FALSE(ads->isReady(kRewarded));
    seconds(3);
    ads->pressClose();
    // The 3 s in view are longer than a load, so a reload that began at show() would be ready by
    // now. Loading starts again only when the ad ends.
    EXPECT_FALSE(ads->isReady(kRewarded));
    seconds(1.4f);
    EXPECT_FALSE(ads->isReady(kRewarded));
    seconds(0.1f);
    EXPECT_TRUE(ads->isReady(kRewarded));
    EXPECT_EQ(journal.take(),
              (std::vector<std::string>{"started rewarded", "finished rewarded Skipped",
                                        "ready rewarded"}));
}

TEST_F(SimulatedAdServiceTest, CloseControlDecidesTheResultByKindAndTimeWatched) {
    struct Case {
        std::string placement;
        float watched; // [Units: s]
        // The last journal line expected. Empty means that the close was refused and the ad must
        // still be in view.
        std::string ending;
    };
    // The two kinds differ before the 5 s are up: an interstitial ignores the close, while a
    // rewarded ad ends as Skipped. 4.9 s is 49 frames and 5 s is 50, so those two rewarded cases
    // lie one frame either side of the limit.
    const std::vector<Case> cases = {
        {kInterstitial, 2, ""}, // cannot be closed yet: still in view
        {kInterstitial, 5, "finished interstitial Finished"},
        {kRewarded, 0, "finished rewarded Skipped"},
        {kRewarded, 4.9f, "finished rewarded Skipped"},
        {kRewarded, 5, "finished rewarded Finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement + " after " + std::to_string(c.watched) + " s");
        // All cases share one service, so this initialises it again each time. It also empties the
        // journal of lines left by the case before.
        startLoaded();
        watch(c.placement, c.watched);
        const std::vector<std::string> lines = journal.take();
        // Stops here if nothing was written, since front() and back() need at least one line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "started " + c.placement);
        if (c.ending.empty()) {
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_TRUE(ads->showing());
            // Takes the refused ad to 7 s, past its limit, so that the second close works. An ad
            // left in view would block the next case.
            seconds(5);
            ads->pressClose();
        } else {
            EXPECT_EQ(lines.back(), c.ending);
            EXPECT_FALSE(ads->showing());
        }
        // Loads the used placement again before the next case. These frames also deliver the
        // finish callback of a late close.
        seconds(SimulatedAdService::kDefaultLoadSeconds);
    }
}

TEST_F(SimulatedAdServiceTest, ShowThatCannotHappenReportsAnErrorAndFails) {
    ads->show(kInterstitial);
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"error", "finished interstitial Failed"}))
        << "before initialise";

    ads->initialise("game", false);
    // No frame has run since initialise(), so nothing can have loaded yet.
    ads->show(kInterstitial);
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"error", "finished interstitial Failed"}))
        << "still loading";

    seconds(SimulatedAdService::kDefaultLoadSeconds);
    // Drops the ready lines, which would otherwise come before the first error below.
    journal.take();
    // An unknown name and a banner are refused in the same way, because show() does not take
    // banner placements.
    for (const std::string& placement : {std::string("nowhere"), kBanner}) {
        ads->show(placement);
        engine.frame(0.1f);
        EXPECT_EQ(journal.take(),
                  (std::vector<std::string>{"error", "finished " + placement + " Failed"}));
    }

    // The second call is refused and the first ad goes on. The refused one still gets its own
    // finish line, so a caller waiting for an answer is not left hanging.
    ads->show(kInterstitial);
    ads->show(kRewarded);
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"started interstitial", "error",
                                                        "finished rewarded Failed"}))
        << "one ad at a time";
}

TEST_F(SimulatedAdServiceTest, CallbacksArriveOnlyFromTheFrame) {
    startLoaded();
    ads->show(kRewarded);
    EXPECT_TRUE(journal.lines.empty()) << "show() returns before any callback";
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), std::vector<std::string>{"started rewarded"});
    // Only one frame of the ad has been watched, so the result is Skipped.
    ads->pressClose();
    EXPECT_TRUE(journal.lines.empty());
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), std::vector<std::string>{"finished rewarded Skipped"});

    GameObject* driver = engine.persistentScene().find(SimulatedAdDriver::kObjectName);
    ASSERT_NE(driver, nullptr) << "the service ticks from the persistent scene";
    EXPECT_EQ(driver->getComponent<SimulatedAdDriver>()->service(), ads.get());
}

// Shows the next ad from inside the finish callback, as a game may.
class ChainingListener : public Journal {
public:
    SimulatedAdService* ads = nullptr;
    // Records the line first, then calls back into the service while it is still delivering this
    // callback. The ads pointer must be set before the first ad finishes.
    void adFinished(const std::string& placement, ShowResult result) override {
        Journal::adFinished(placement, result);
        ads->show(kRewarded);
    }
};

TEST_F(SimulatedAdServiceTest, ShowFromInsideACallbackIsAnsweredNextFrame) {
    ChainingListener chaining;
    chaining.ads = ads.get();
    ads->removeListener(journal);
    ads->addListener(chaining);
    startLoaded();
    // The ready lines went to this listener, and startLoaded() empties only the fixture's journal.
    chaining.take();
    watch(kInterstitial, 5);
    // The frame that delivered the finish also ran the chained show(), yet no start line for the
    // rewarded ad is here: it waits for the next frame, although showing() is already true.
    EXPECT_EQ(chaining.take(),
              (std::vector<std::string>{"started interstitial", "finished interstitial Finished"}));
    EXPECT_TRUE(ads->showing());
    engine.frame(0.1f);
    EXPECT_EQ(chaining.take(), std::vector<std::string>{"started rewarded"});
}

TEST_F(SimulatedAdServiceTest, RemovedListenerHearsNothingMore) {
    ads->initialise("game", false);
    ads->removeListener(journal);
    // Longer than a load, so the ready lines would have come by now had the listener stayed.
    seconds(2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(SimulatedAdServiceTest, BannerAppearsOnceLoadedHidesAndComesBackWithoutAPlacement) {
    ads->initialise("game", false);
    ads->setBannerPosition(BannerPosition::TopLeft);
    // The request is kept while the banner loads, and it appears later without a second call.
    ads->showBanner(kBanner);
    EXPECT_FALSE(ads->bannerVisible()) << "still loading";
    seconds(SimulatedAdService::kDefaultLoadSeconds);
    EXPECT_TRUE(ads->bannerVisible());
    EXPECT_EQ(ads->bannerPosition(), BannerPosition::TopLeft);

    ads->hideBanner();
    EXPECT_FALSE(ads->bannerVisible());
    EXPECT_TRUE(ads->isReady(kBanner)) << "hidden, not destroyed";
    // Without a name, the banner shown before comes back.
    ads->showBanner();
    EXPECT_TRUE(ads->bannerVisible());
    EXPECT_EQ(ads->bannerPlacement(), kBanner);

    journal.take();
    // A wrong kind of placement gives an error line alone, with no finish line as show() would
    // give.
    ads->showBanner(kInterstitial);
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(), std::vector<std::string>{"error"}) << "not a banner placement";
}

TEST_F(SimulatedAdServiceTest, BannerWithoutAPlacementIsTheFirstBannerKnown) {
    startLoaded();
    // No banner has been asked for before, so the choice falls to the first banner in the list
    // given to the service.
    ads->showBanner();
    EXPECT_TRUE(ads->bannerVisible());
    EXPECT_EQ(ads->bannerPlacement(), kBanner);
}

TEST_F(SimulatedAdServiceTest, ServiceThatGoesTakesItsDriverWithIt) {
    ads->initialise("game", false);
    ads.reset();
    // Runs a frame with the service gone, after which its driver object must have left the
    // persistent scene.
    engine.frame(0.1f);
    EXPECT_EQ(engine.persistentScene().find(SimulatedAdDriver::kObjectName), nullptr);
}

} // namespace
} // namespace nf::test
