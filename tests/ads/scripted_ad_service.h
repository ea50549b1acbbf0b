#pragma once
// An ad service whose answers a test scripts: which placements are ready, and when an ad ends
// and how. It records every request the game makes. Callbacks reach the listeners when the
// test calls finish() or error(), as the frame would hand them over.
#include "platform/ads/ad_listener_list.h"
#include "platform/ads/ad_service.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nf::test {

class ScriptedAdService : public AdService {
public:
    // What the game asked for.
    int initialiseCalls = 0;
    std::string gameId;
    bool testMode = true;
    std::optional<BannerPosition> bannerPosition;
    std::vector<std::string> shown;        // show() placements, in order
    std::vector<std::string> bannersShown; // showBanner() placements; "" when none was named
    int hideBannerCalls = 0;
    mutable std::map<std::string, int> readyQueries; // isReady() calls per placement

    void setReady(const std::string& placement, bool ready = true) {
        if (ready)
            ready_.insert(placement);
        else
            ready_.erase(placement);
    }
    void finish(const std::string& placement, ShowResult result) {
        listeners_.deliver({AdEvent::Kind::Finished, placement, result});
    }
    void error(const std::string& message) { listeners_.deliver({AdEvent::Kind::Error, message}); }
    int listenerCount() const { return listeners_.size(); }

    void initialise(const std::string& id, bool test) override {
        ++initialiseCalls;
        gameId = id;
        testMode = test;
    }
    void addListener(AdListener& listener) override { listeners_.add(listener); }
    void removeListener(AdListener& listener) override { listeners_.remove(listener); }
    bool isReady(const std::string& placement) const override {
        ++readyQueries[placement];
        return ready_.contains(placement);
    }
    void show(const std::string& placement) override { shown.push_back(placement); }
    void setBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void showBanner(const std::string& placement) override { bannersShown.push_back(placement); }
    void showBanner() override { bannersShown.push_back(""); }
    void hideBanner() override { ++hideBannerCalls; }

private:
    std::set<std::string> ready_;
    AdListenerList listeners_;
};

// A scripted service standing in for the ad network in the running engine.
class InstalledScriptedAdService {
public:
    // Installs a fresh scripted service in the running engine; it goes with that engine.
    InstalledScriptedAdService() {
        auto owned = std::make_unique<ScriptedAdService>();
        service_ = owned.get();
        setAdService(std::move(owned));
    }

    ScriptedAdService& operator*() const { return *service_; }
    ScriptedAdService* operator->() const { return service_; }

private:
    ScriptedAdService* service_;
};

} // namespace nf::test
