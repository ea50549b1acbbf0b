#pragma once
// What every lobby test stands on: a data directory of its own, an engine, the scripted ad
// service in place of the real one and the advertising component the lobby talks to.
#include "ads/adsMonetization.h"
#include "ads/scripted_ad_service.h"
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"

#include <gtest/gtest.h>

namespace lobby_test {

inline constexpr float kFrame = 0.02f; // [Units: s]

class LobbyTest : public ::testing::Test {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::test::InstalledScriptedAdService ads;
    adsMonetization& monetization =
        engine.scene().createObject("Ads").addComponent<adsMonetization>();
};

} // namespace lobby_test
