/*
 * Steps simulated ads through a running engine and checks what the player sees and what a tap
 * reaches. Each test loads the placements, shows one, runs at least a frame so that the view
 * catches up, then taps through the event system. The count of clicks on a full-screen game button
 * tells whether a tap got past the ad, while the journal and the close label tell what the ad made
 * of it.
 */
#include "platform/ads/simulated_ad_driver.h"
#include "platform/ads/simulated_ads_test_support.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace nf::test {
namespace {

class SimulatedAdViewTest : public SimulatedAdsTest {
protected:
    int gameClicks = 0;

    SimulatedAdViewTest() {
        // A game button over the whole screen, under anything the service shows.
        GameObject& hud = engine.scene().createObject("HUD");
        hud.addComponent<Canvas>();
        GameObject& button = engine.scene().createObject("Everywhere", &hud.transform());
        button.addComponent<Image>();
        button.addComponent<Button>().addListener([this] { ++gameClicks; });
    }

    // Looked up afresh on each call, through the driver object in the persistent scene, so call it
    // after startLoaded() has started the service.
    const SimulatedAdView& view() {
        GameObject* driver = engine.persistentScene().find(SimulatedAdDriver::kObjectName);
        EXPECT_NE(driver, nullptr);
        return *driver->getComponent<SimulatedAdDriver>()->view();
    }
    // Press and release come at one point with no frame between, so gameClicks can be checked as
    // soon as this returns.
    void tap(Vec2 at) {
        engine.scene().system<EventSystem>().pointerDown(0, at);
        engine.scene().system<EventSystem>().pointerUp(0, at);
    }
    void tapClose() { tap(view().closeButton()->getComponent<RectTransform>()->center()); }
    std::string closeLabel() {
        return view().closeButton()->gameObject().getComponentInChildren<Text>()->text;
    }
};

TEST_F(SimulatedAdViewTest, OverlayCoversTheGameAndItsControlSkipsARewardedAd) {
    startLoaded();
    EXPECT_FALSE(view().overlay()->activeSelf());
    ads->show(kRewarded);
    engine.frame(0.1f);
    ASSERT_TRUE(view().overlay()->activeInHierarchy());
    EXPECT_EQ(closeLabel(), "Skip (5)");

    tap(Screen::size() * 0.5f);
    EXPECT_EQ(gameClicks, 0) << "the game beneath takes no pointer while an ad is in view";
    EXPECT_TRUE(ads->showing());

    tapClose();
    engine.frame(0.1f);
    EXPECT_EQ(journal.take(),
              (std::vector<std::string>{"started rewarded", "finished rewarded Skipped"}));
    EXPECT_FALSE(view().overlay()->activeSelf());
    // The point that gave no click under the overlay gives one now, so the block ends with the ad.
    tap(Screen::size() * 0.5f);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(SimulatedAdViewTest, InterstitialControlWorksOnlyOnceTheAdHasRunItsTime) {
    startLoaded();
    ads->show(kInterstitial);
    seconds(2);
    EXPECT_EQ(closeLabel(), "Close in 3");
    // This tap comes 2 s into a 5 s ad and must be ignored. The check waits 3 s more, which also
    // shows that the ad does not close by itself when its time is up.
    tapClose();
    seconds(3);
    EXPECT_TRUE(ads->showing());
    EXPECT_EQ(closeLabel(), "Close");
    tapClose();
    engine.frame(0.1f);
    EXPECT_EQ(journal.take().back(), "finished interstitial Finished");
}

TEST_F(SimulatedAdViewTest, BannerIsAStripAtTheBottomCentreThatLetsPointersThrough) {
    startLoaded();
    ads->setBannerPosition(BannerPosition::BottomCenter);
    ads->showBanner(kBanner);
    engine.frame(0.1f);
    ASSERT_TRUE(view().banner()->activeInHierarchy());
    const UiRect strip = view().bannerStrip()->rect();
    EXPECT_FLOAT_EQ(strip.min.y, 0);
    EXPECT_FLOAT_EQ(strip.center().x, Screen::width() / 2);
    // A strip of no width would pass the two checks above as well.
    EXPECT_GT(strip.size.x, 0);

    tap(strip.center());
    EXPECT_EQ(gameClicks, 1);

    ads->hideBanner();
    engine.frame(0.1f);
    EXPECT_FALSE(view().banner()->activeSelf());
}

} // namespace
} // namespace nf::test
