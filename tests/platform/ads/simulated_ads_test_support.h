#pragma once
// A simulated ad service with one placement of each kind in an engine, and a listener that
// writes down every callback, for the service's tests.
#include "platform/ads/simulated_ad_service.h"
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nf::test {

inline const std::string kBanner = "banner";
inline const std::string kInterstitial = "interstitial";
inline const std::string kRewarded = "rewarded";

// Writes every callback as one line: "ready banner", "finished rewarded Skipped", ...
class Journal : public AdListener {
public:
    std::vector<std::string> lines;

    void adReady(const std::string& placement) override { lines.push_back("ready " + placement); }
    void adError(const std::string&) override { lines.push_back("error"); }
    void adStarted(const std::string& placement) override {
        lines.push_back("started " + placement);
    }
    void adFinished(const std::string& placement, ShowResult result) override {
        static const char* names[] = {"Failed", "Skipped", "Finished"};
        lines.push_back("finished " + placement + " " + names[static_cast<int>(result)]);
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

class SimulatedAdsTest : public ::testing::Test {
protected:
    ScopedDataDir dataDir;
    Engine engine{platformSetup()};
    std::unique_ptr<SimulatedAdService> ads = std::make_unique<SimulatedAdService>(
        std::vector<SimulatedPlacement>{{kBanner, AdKind::Banner},
                                        {kInterstitial, AdKind::Interstitial},
                                        {kRewarded, AdKind::Rewarded}});
    Journal journal;

    SimulatedAdsTest() { ads->addListener(journal); }

    // Real seconds in frames of 0.1 s.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i)
            engine.frame(0.1f);
    }
    // Initialised, every placement loaded, the journal empty.
    void startLoaded() {
        ads->initialise("game", false);
        seconds(SimulatedAdService::kDefaultLoadSeconds);
        journal.take();
    }
};

} // namespace nf::test
