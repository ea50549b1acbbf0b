#pragma once
// A local ad service for a game that runs offline: nothing is fetched, no network is touched.
// Placements "load" for a while after the service starts and again after each showing; a
// full-screen ad is an overlay that stays in view for a while with a close (or skip) control;
// the banner is a strip on the screen. Time is real time, so ads run while the game is stopped
// at time scale 0.
//
// The service keeps a small component (SimulatedAdDriver) on an object of the engine's
// persistent scene that draws the overlay and the banner and enters the service at the engine's
// service hand-off, once per frame; it makes it on first use, and again in a new engine. All
// callbacks come from that tick.
//
// Settings (read at initialise):
//   "ads.loadSeconds"  [Units: s] [Limit: >= 0] how long a placement takes to load, default 1.5
//   "ads.showSeconds"  [Units: s] [Limit: >= 0] how long a full-screen ad runs, default 5
#include "platform/ads/ad_listener_list.h"
#include "platform/ads/ad_service.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace nf {

class SimulatedAdDriver;

enum class AdKind { Banner, Interstitial, Rewarded };

// A placement the service knows, as an ad network's dashboard would define it.
struct SimulatedPlacement {
    std::string id;
    AdKind kind = AdKind::Interstitial;
};

class SimulatedAdService : public AdService {
public:
    static constexpr float kDefaultLoadSeconds = 1.5f; // [Units: s]
    static constexpr float kDefaultShowSeconds = 5.0f; // [Units: s]

    explicit SimulatedAdService(std::vector<SimulatedPlacement> placements);
    ~SimulatedAdService() override;

    // A second call is ignored; an empty game identifier is an error and starts nothing.
    // Every simulated ad is a test ad, so `testMode` changes nothing here.
    void initialise(const std::string& gameId, bool testMode) override;
    void addListener(AdListener& listener) override;
    void removeListener(AdListener& listener) override;
    bool isReady(const std::string& placement) const override;
    // Fails (adError, then adFinished with Failed) before initialise, for a placement that is
    // unknown, a banner, not ready, or while another ad is in view.
    void show(const std::string& placement) override;
    void setBannerPosition(BannerPosition position) override;
    // A banner that is still loading appears once it has loaded.
    void showBanner(const std::string& placement) override;
    // Without a placement: the banner shown last, else the first banner placement known.
    void showBanner() override;
    void hideBanner() override;

    // Advances loading and the ad in view by `realSeconds` of real time, then delivers every
    // callback queued since the last tick. The engine calls it once per frame, at its service
    // hand-off (see Engine::frame).
    void tick(float realSeconds);

    // The full-screen ad in view (for the overlay and tests).
    bool showing() const { return !showing_.empty(); }
    const std::string& showingPlacement() const { return showing_; }
    AdKind showingKind() const { return showingKind_; }
    // [Units: s] until the ad in view has run its time; 0 once it has.
    float secondsLeft() const;
    // An interstitial can be closed once it has run its time; a rewarded ad at any moment,
    // which skips it when that is early.
    bool canClose() const;
    // The overlay's close or skip control: ends the ad in view (Finished once it ran its
    // time, Skipped before) and starts loading its placement again. Ignored when not allowed.
    void pressClose();

    bool bannerVisible() const { return bannerVisible_; }
    const std::string& bannerPlacement() const { return bannerPlacement_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

    float loadSeconds() const { return loadSeconds_; }
    float showSeconds() const { return showSeconds_; }

private:
    struct PlacementState {
        SimulatedPlacement placement;
        bool ready = false;
        double readyAt = -1; // [Units: s] on the service clock while loading; -1 when not
    };

    PlacementState* find(const std::string& id);
    const PlacementState* find(const std::string& id) const;
    void startLoading(PlacementState& state);
    void fail(const std::string& placement, const std::string& message);
    void error(const std::string& message);
    void ensureDriver();

    std::vector<PlacementState> placements_;
    AdListenerList listeners_;
    bool initialised_ = false;
    float loadSeconds_ = kDefaultLoadSeconds;
    float showSeconds_ = kDefaultShowSeconds;
    double clock_ = 0; // [Units: s] real time ticked so far

    std::string showing_; // placement in view; empty when none
    AdKind showingKind_ = AdKind::Interstitial;
    double shownFor_ = 0; // [Units: s] real time the ad has been in view

    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    std::string bannerPlacement_; // the banner shown (or waiting to show) last
    bool bannerWanted_ = false;   // show the banner as soon as it has loaded
    bool bannerVisible_ = false;

    Ref<SimulatedAdDriver> driver_;
};

} // namespace nf
