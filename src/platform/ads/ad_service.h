#pragma once
// The advertising service the game talks to: placements by identifier, full-screen ads
// (interstitial and rewarded), a banner, and a listener told what happens to them.
//
// Every listener callback runs on the main thread, from the engine's frame, never from inside
// the call that caused it: show() returns before adStarted or adFinished arrive, even when the
// placement is unknown. So a caller never sees its own state change under its feet, and a
// listener may call back into the service (show the next ad) from any callback.
#include <memory>
#include <string>

namespace nf {

// How a full-screen ad ended.
enum class ShowResult {
    Failed,   // it could not be shown (unknown, not ready, another ad in view)
    Skipped,  // the player closed it early: no reward
    Finished, // watched to the end
};

// Where the banner strip sits on the screen.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Center,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

class AdListener {
public:
    virtual ~AdListener() = default;
    // The placement has loaded and can be shown.
    virtual void adReady(const std::string& placement) = 0;
    // Something went wrong; `message` says what, for the log.
    virtual void adError(const std::string& message) = 0;
    // A full-screen ad of the placement is now in view.
    virtual void adStarted(const std::string& placement) = 0;
    // The full-screen ad of the placement has gone (or never came), with how it ended.
    virtual void adFinished(const std::string& placement, ShowResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service for the game's identifier; placements begin to load. Once per run.
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    // The listener must stay alive until it is removed again.
    virtual void addListener(AdListener& listener) = 0;
    virtual void removeListener(AdListener& listener) = 0;

    // True when the placement has loaded and can be shown now.
    virtual bool isReady(const std::string& placement) const = 0;
    // Shows a full-screen placement; the outcome comes through the listeners.
    virtual void show(const std::string& placement) = 0;

    virtual void setBannerPosition(BannerPosition position) = 0;
    // Shows the banner of that placement (once it has loaded).
    virtual void showBanner(const std::string& placement) = 0;
    // Shows the banner again without naming a placement: the one shown last.
    virtual void showBanner() = 0;
    // Hides the banner; it stays loaded and can be shown again at once.
    virtual void hideBanner() = 0;
};

// The process's service. Until one is installed it is a simulated service with no placements,
// which answers every request with an error.
AdService& adService();
// Installs the process's service (the app's simulated service, a test's scripted one); null
// goes back to the default.
void setAdService(std::unique_ptr<AdService> service);

} // namespace nf
