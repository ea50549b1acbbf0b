// A winning spin of the shipped lobby's wheel pays when the connectivity probe answers, whichever
// scene the player has gone to by then; the web is a scripted one that answers when told.
#include "lobby/MainController.h"
#include "lobby/SpinWheel.h"
#include "lobby/WheelPrize.h"
#include "lobby/buttonUpController.h"
#include "lobby/lobbyConrollewr.h"
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/web/scripted_web_transport.h"
#include "player/Controllers.h"
#include "shipped_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using nf::test::kScenes;

constexpr float kFrame = 1.0f / 60; // [Units: s]
constexpr int kLobby = 0, kWorld = 1, kShop = 2;

class WheelPrizeRun : public nf::test::ShippedRun {
protected:
    void SetUp() override {
        ShippedRun::SetUp();
        engine.emplace(nf::platformSetup());
        web = &*nf::test::InstalledScriptedWebTransport();
        engine->setSceneSource([](int index, nf::Scene& scene) {
            const char* files[] = {"lobby.json", "world.json", "shop.json"};
            nf::loadSceneFile(scene, kScenes / files[index]);
        });
        // A first game has been played: the shop opens.
        saveSystem::savePlayer(PlayerDATA(70, nullptr, 0, 0, 1, 1), false);
        engine->loadSceneNow(kLobby);
        frames(2);
    }
    // The engine goes before the data folder does.
    void TearDown() override {
        engine.reset();
        ShippedRun::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
    template <class T> T& lobbyComponent() {
        T* found = engine->scene().findFirst<T>();
        EXPECT_TRUE(found) << "the shipped lobby has one";
        return *found;
    }
    // The WHEEL tab is opened and its wheel comes to rest in the prize sector: the probe goes out.
    void winTheWheel() {
        lobbyComponent<buttonUpController>().spin();
        frames(1);
        SpinWheel& wheel = lobbyComponent<SpinWheel>();
        wheel.transform().setLocalEulerAngles({0, 0, 180});
        wheel.time = kFrame / 2;
        wheel.speed = 0;
        wheel.IsSpin = true;
        frames(1);
        ASSERT_EQ(web->requests.size(), 1u) << "the probe is sent";
    }
    static int coins() { return nf::preferences().getInt("coins"); }
    bool prizeWaiting() { return engine->persistentScene().find(WheelPrize::kObjectName); }

    std::optional<nf::Engine> engine;              // made once the data folder is set
    nf::test::ScriptedWebTransport* web = nullptr; // the engine's web
};

TEST_F(WheelPrizeRun, APrizeWonInTheLobbyIsPaidWhereverThePlayerIsWhenTheProbeAnswers) {
    struct Case {
        const char* leave;
        std::function<void(nf::Scene& lobby)> by;
        int scene;
    };
    const Case cases[] = {
        {"stays in the lobby", [](nf::Scene&) {}, kLobby},
        {"GUN SHOP", [](nf::Scene& lobby) { lobby.findFirst<MainController>()->enterShop(); },
         kShop},
        // No advert is ready, so PLAY starts the game at once.
        {"PLAY", [](nf::Scene& lobby) { lobby.findFirst<lobbyConrollewr>()->playButton(); },
         kWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        engine->loadSceneNow(kLobby);
        web->requests.clear();
        nf::preferences().setInt("coins", 10000);
        frames(1);
        winTheWheel();
        c.by(engine->scene());
        frames(3);
        ASSERT_EQ(engine->scene().buildIndex(), c.scene);
        EXPECT_EQ(coins(), 10000) << "not before the probe answers";
        EXPECT_TRUE(prizeWaiting());

        web->answer(0);
        frames(2);
        EXPECT_EQ(coins(), 10000 + SpinWheel::kPrizeCoins);
        EXPECT_FALSE(prizeWaiting()) << "paid once, and gone";
        if (c.scene == kLobby) {
            EXPECT_EQ(lobbyComponent<lobbyConrollewr>().coinsText->text, "40000");
        }
    }
}

TEST_F(WheelPrizeRun, APrizePaidDuringAGameOutlastsTheGamesNextKill) {
    nf::preferences().setInt("coins", 10000);
    winTheWheel();
    lobbyComponent<lobbyConrollewr>().playButton();
    frames(3);
    ASSERT_EQ(engine->scene().buildIndex(), kWorld);
    web->answer(0);
    frames(2);
    ASSERT_EQ(coins(), 40000);

    Controllers* player = engine->scene().findFirst<Controllers>();
    ASSERT_TRUE(player);
    player->saveMoneyWhenKillAndUpdateCounter();
    EXPECT_GE(coins(), 40000 + progress::kSoldierPay.from)
        << "the game's own balance holds the prize too";
}

TEST_F(WheelPrizeRun, AnOfflineAnswerAfterLeavingPaysNothingAndEnds) {
    nf::preferences().setInt("coins", 10000);
    winTheWheel();
    lobbyComponent<MainController>().enterShop();
    frames(3);
    web->answer(0, "Couldn't resolve host name");
    frames(2);
    EXPECT_EQ(coins(), 10000);
    EXPECT_FALSE(prizeWaiting());
}

} // namespace
