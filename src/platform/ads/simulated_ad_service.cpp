/*
 * Simulates ads against clock_, which moves forward only in tick(). Requests such as show() and
 * showBanner() check and change the state at once, but what listeners should hear goes into
 * listeners_ as queued events. The driver component calls tick() once per frame, which advances
 * the ad in view, finishes loads and then hands the queue over. A full-screen placement goes from
 * loading to ready to in view, and pressClose() sends it back to loading.
 */
#include "platform/ads/simulated_ad_service.h"

#include "platform/ads/simulated_ad_driver.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings.h"
#include "platform/time/time.h"

#include <algorithm>
#include <utility>

namespace nf {

SimulatedAdService::SimulatedAdService(std::vector<SimulatedPlacement> placements) {
    for (SimulatedPlacement& p : placements)
        placements_.push_back({std::move(p)});
}

// The service is detached before the object is destroyed, so a driver that still gets a turn finds
// null instead of a dead service.
SimulatedAdService::~SimulatedAdService() {
    if (SimulatedAdDriver* driver = driver_.get()) {
        driver->attach(nullptr);
        destroy(&driver->gameObject());
    }
}

// The driver is made even when the call then fails or is a repeat, since without its tick the
// queued error would reach nobody. An empty identifier leaves initialised_ false, so a later call
// with a proper one still works.
void SimulatedAdService::initialise(const std::string& gameId, bool /*testMode*/) {
    ensureDriver();
    if (initialised_)
        return;
    if (gameId.empty()) {
        error("the ad service needs a game identifier");
        return;
    }
    initialised_ = true;
    // Negative settings count as 0; a load time of 0 makes a placement ready at the next tick.
    loadSeconds_ = std::max(0.0f, settingFloat("ads.loadSeconds", kDefaultLoadSeconds));
    showSeconds_ = std::max(0.0f, settingFloat("ads.showSeconds", kDefaultShowSeconds));
    for (PlacementState& state : placements_)
        startLoading(state);
}

void SimulatedAdService::addListener(AdListener& listener) {
    listeners_.add(listener);
}

void SimulatedAdService::removeListener(AdListener& listener) {
    listeners_.remove(listener);
}

bool SimulatedAdService::isReady(const std::string& placement) const {
    const PlacementState* state = find(placement);
    return state && state->ready;
}

// The checks run from the most general to the most specific, and the first that fails gives the
// message. A refused request leaves the ad in view and the placement's readiness untouched.
void SimulatedAdService::show(const std::string& placement) {
    ensureDriver();
    PlacementState* state = find(placement);
    if (!initialised_)
        return fail(placement, "the ad service is not initialised");
    if (!state)
        return fail(placement, "no placement \"" + placement + "\"");
    if (state->placement.kind == AdKind::Banner)
        return fail(placement, "\"" + placement + "\" is a banner placement");
    if (showing())
        return fail(placement, "another ad is in view");
    if (!state->ready)
        return fail(placement, "\"" + placement + "\" is not ready");
    // One load pays for one showing: the placement stays not ready until pressClose() starts its
    // next load and that load ends.
    state->ready = false;
    showing_ = placement;
    showingKind_ = state->placement.kind;
    shownFor_ = 0;
    listeners_.queue({AdEvent::Kind::Started, placement});
}

void SimulatedAdService::setBannerPosition(BannerPosition position) {
    bannerPosition_ = position;
}

void SimulatedAdService::showBanner(const std::string& placement) {
    ensureDriver();
    const PlacementState* state = find(placement);
    if (!initialised_)
        return error("the ad service is not initialised");
    if (!state || state->placement.kind != AdKind::Banner)
        return error("no banner placement \"" + placement + "\"");
    bannerPlacement_ = placement;
    bannerWanted_ = true;
    // Naming a banner that is still loading also takes down the one on the screen; tick() raises
    // the new one once it is ready.
    bannerVisible_ = state->ready;
}

void SimulatedAdService::showBanner() {
    if (bannerPlacement_.empty()) {
        auto banner = std::find_if(placements_.begin(), placements_.end(), [](const auto& s) {
            return s.placement.kind == AdKind::Banner;
        });
        if (banner == placements_.end())
            return error("no banner placement is known");
        return showBanner(banner->placement.id);
    }
    showBanner(bannerPlacement_);
}

void SimulatedAdService::hideBanner() {
    bannerWanted_ = false;
    bannerVisible_ = false;
}

// Loads are finished before the queue is delivered, so a Ready event goes out in the tick that
// caused it. With clock_ at 10 and loadSeconds_ at 1.5, readyAt is 11.5, and the first tick that
// brings the clock there reports it.
void SimulatedAdService::tick(float realSeconds) {
    clock_ += realSeconds;
    if (showing())
        shownFor_ += realSeconds;
    for (PlacementState& state : placements_) {
        if (state.readyAt < 0 || clock_ + kTimeEpsilon < state.readyAt)
            continue;
        // Back to -1, so that each load queues Ready once.
        state.readyAt = -1;
        state.ready = true;
        listeners_.queue({AdEvent::Kind::Ready, state.placement.id});
    }
    if (bannerWanted_ && isReady(bannerPlacement_))
        bannerVisible_ = true;
    listeners_.deliverPending();
}

float SimulatedAdService::secondsLeft() const {
    if (!showing())
        return 0;
    // With showSeconds_ 5 and shownFor_ 3.2 this gives 1.8; past 5 it stays at 0.
    return static_cast<float>(std::max(0.0, showSeconds_ - shownFor_));
}

bool SimulatedAdService::canClose() const {
    if (!showing())
        return false;
    return showingKind_ == AdKind::Rewarded || shownFor_ + kTimeEpsilon >= showSeconds_;
}

void SimulatedAdService::pressClose() {
    if (!canClose())
        return;
    const bool watched = shownFor_ + kTimeEpsilon >= showSeconds_;
    // showing_ is emptied before the event is delivered, so a listener told of Finished can show
    // another ad from that very callback.
    const std::string placement = std::exchange(showing_, std::string());
    listeners_.queue(
        {AdEvent::Kind::Finished, placement, watched ? ShowResult::Finished : ShowResult::Skipped});
    if (PlacementState* state = find(placement))
        startLoading(*state);
}

// The pointer stays good because placements_ is filled in the constructor and not resized
// afterwards. If two placements share an identifier, the first one is found.
SimulatedAdService::PlacementState* SimulatedAdService::find(const std::string& id) {
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [&](const PlacementState& s) { return s.placement.id == id; });
    return it == placements_.end() ? nullptr : &*it;
}

const SimulatedAdService::PlacementState* SimulatedAdService::find(const std::string& id) const {
    return const_cast<SimulatedAdService*>(this)->find(id);
}

void SimulatedAdService::startLoading(PlacementState& state) {
    state.ready = false;
    state.readyAt = clock_ + loadSeconds_;
}

void SimulatedAdService::fail(const std::string& placement, const std::string& message) {
    error(message);
    listeners_.queue({AdEvent::Kind::Finished, placement, ShowResult::Failed});
}

void SimulatedAdService::error(const std::string& message) {
    listeners_.queue({AdEvent::Kind::Error, message});
}

// driver_ is empty again once its object has gone, for instance with an old engine, and the next
// request makes a new one. When no holder can be made, events stay queued until a later request
// succeeds.
void SimulatedAdService::ensureDriver() {
    if (driver_)
        return;
    GameObject* holder = createKeptObject(SimulatedAdDriver::kObjectName);
    if (!holder)
        return;
    auto& driver = holder->addComponent<SimulatedAdDriver>();
    driver.attach(this);
    driver_ = &driver;
}

} // namespace nf
