/*
 * Checks three parts of the lobby: the tab row that switches panels, the info panel that shows
 * level and kills, and the seven gun descriptions. The tab tests wire a controller to plain scene
 * objects, run one frame so that it starts, and then call its click handlers directly. The info
 * panel's figures come from the preferences, so those tests store them before `makePanel()` runs
 * the panel's first frame.
 */
#include "lobby/buttonUpController.h"
#include "lobby/infoPannelController.h"
#include "lobby/lobby_fixture.h"
#include "lobby/testByGun.h"
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace lobby_test {
namespace {

// A tab row with an image for each tab and bare objects for the panels, so a test needs to look
// only at colours and active flags.
class TabRowTest : public LobbyTest {
protected:
    TabRowTest() {
        tabs.playButton = &tab("Play");
        tabs.upgradeButton = &tab("Upgrade");
        tabs.spinWheelButton = &tab("Spin");
        tabs.skinsButton = &tab("Skins");
        tabs.infoPannel = &info;
        tabs.upgradePannel = &upgradePanel;
        tabs.guns = &gunGroup;
        tabs.spinWheelPannel = &wheel;
        tabs.skinsPannel = &skinsPanel;
        // The start already opens the play tab and switches panels, so every reference has to be
        // set before this frame.
        engine.frame(kFrame);
    }
    nf::Image& tab(const char* name) {
        return engine.scene().createObject(name).addComponent<nf::Image>();
    }
    // The tab drawn in the selected colour, or "none"; the others must be normal.
    std::string selectedTab() const {
        std::string selected = "none";
        const std::pair<const char*, nf::Image*> all[] = {{"play", tabs.playButton.get()},
                                                          {"upgrade", tabs.upgradeButton.get()},
                                                          {"spin", tabs.spinWheelButton.get()},
                                                          {"skins", tabs.skinsButton.get()}};
        // Each image must have exactly one of the two colours, so a tab left in some third colour
        // fails here under its own name.
        for (const auto& [name, image] : all) {
            if (image->color == buttonUpController::kSelectedColor)
                selected = name;
            else
                EXPECT_EQ(image->color, buttonUpController::kNormalColor) << name;
        }
        return selected;
    }

    // These initialisers can use the engine because the base class is constructed first; the
    // constructor body, which wires the panels, runs after all of them.
    nf::GameObject& info = engine.scene().createObject("Info");
    nf::GameObject& upgradePanel = engine.scene().createObject("UpgradePanel");
    nf::GameObject& gunGroup = engine.scene().createObject("Guns");
    nf::GameObject& wheel = engine.scene().createObject("Wheel");
    nf::GameObject& skinsPanel = engine.scene().createObject("SkinsPanel");
    buttonUpController& tabs =
        engine.scene().createObject("Tabs").addComponent<buttonUpController>();
};

TEST_F(TabRowTest, EachTabShowsItsPanelsColoursItselfAndTriesTheRandomAd) {
    struct Case {
        void (buttonUpController::*click)();
        const char* selected;
        bool info, upgrade, wheel, skins, triesAd;
    };
    // The rows run in turn on one controller, so each click must also close what the row before it
    // opened. Play comes last because the start already shows it, and only a return from another
    // tab proves that its click works. Spin expects "none", as its image keeps the normal colour
    // while the wheel is open.
    const Case cases[] = {
        {&buttonUpController::upgrade, "upgrade", false, true, false, false, true},
        {&buttonUpController::spin, "none", false, false, true, false, true},
        {&buttonUpController::skins, "skins", false, false, false, true, false},
        {&buttonUpController::play, "play", true, false, false, false, true},
    };
    EXPECT_EQ(selectedTab(), "play") << "the start opens the play tab";
    EXPECT_TRUE(info.activeSelf());
    EXPECT_FALSE(upgradePanel.activeSelf());
    for (const Case& c : cases) {
        // Set anew for each row, so that one attempt at the random ad shows as 5 going to 4 and no
        // attempt as 5 staying.
        monetization.dontTryRandom = 5;
        (tabs.*c.click)();
        EXPECT_EQ(selectedTab(), c.selected);
        EXPECT_EQ(info.activeSelf(), c.info) << c.selected;
        EXPECT_EQ(upgradePanel.activeSelf(), c.upgrade) << c.selected;
        EXPECT_EQ(gunGroup.activeSelf(), c.upgrade) << c.selected;
        EXPECT_EQ(wheel.activeSelf(), c.wheel) << c.selected;
        EXPECT_EQ(skinsPanel.activeSelf(), c.skins) << c.selected;
        EXPECT_EQ(monetization.dontTryRandom, c.triesAd ? 4 : 5) << c.selected;
    }
}

TEST(TabColours, AreThe8BitColoursOfTheDesign) {
    // The two colours differ in green alone, 89 against 150 of 255.
    EXPECT_EQ(buttonUpController::kNormalColor, nf::Color(0, 89 / 255.f, 1, 137 / 255.f));
    EXPECT_EQ(buttonUpController::kSelectedColor, nf::Color(0, 150 / 255.f, 1, 137 / 255.f));
}

class InfoPanelTest : public ::testing::Test {
protected:
    // Call this after the preferences are written: the text fields are wired first, and the single
    // frame then fills them.
    infoPannelController& makePanel() {
        auto& panel = engine.scene().createObject("Info").addComponent<infoPannelController>();
        panel.level = &level;
        panel.total = &total;
        panel.top = &top;
        engine.frame(kFrame);
        return panel;
    }
    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::Text& level = engine.scene().createObject("Level").addComponent<nf::Text>();
    nf::Text& total = engine.scene().createObject("Total").addComponent<nf::Text>();
    nf::Text& top = engine.scene().createObject("Top").addComponent<nf::Text>();
};

TEST_F(InfoPanelTest, ANewPlayerSeesLevel1AndNoKills) {
    nf::preferences().setInt("allKills", 55); // without "topKills" the figures are reset
    infoPannelController& panel = makePanel();
    EXPECT_EQ(level.text, "LEVEL: 1");
    EXPECT_EQ(total.text, "TOTAL KILLS: 0");
    EXPECT_EQ(top.text, "TOP KILLS: 0");
    EXPECT_FALSE(panel.isUpLevel()) << "0 kills give level 1, already stored";
}

TEST_F(InfoPanelTest, ShowsTheStoredFiguresAndRaisesTheLevelByTheKillRule) {
    nf::preferences().setInt("topKills", 12);
    nf::preferences().setInt("allKills", 1000);
    nf::preferences().setInt("level", 3);
    infoPannelController& panel = makePanel();
    EXPECT_EQ(level.text, "LEVEL: 3");
    EXPECT_EQ(total.text, "TOTAL KILLS: 1000");
    EXPECT_EQ(top.text, "TOP KILLS: 12");
    // The level follows from the total kills and may jump many steps at once: 1000 kills take the
    // stored 3 straight to 29. The second call returns false because 29 is now stored.
    EXPECT_TRUE(panel.isUpLevel());
    EXPECT_EQ(nf::preferences().getInt("level"), 29);
    EXPECT_FALSE(panel.isUpLevel());
}

TEST(GunDescriptions, AreTheSevenNamesWithTextsOfTheRightShape) {
    // Made without a scene or an engine: the names and texts come with the object itself.
    const testByGun info;
    const char* names[] = {"Glock-17", "AK-74", "Benelli-M4", "M4", "M249", "Uzi", "RPG7"};
    // Names are compared index by index, so the order of the guns is fixed as well as their
    // spelling.
    for (size_t gun = 0; gun < 7; ++gun) {
        EXPECT_EQ(info.names[gun], names[gun]);
        const std::string& text = info.descriptions[gun];
        // Counts line breaks, so the two that close each text are part of the 14 to 21.
        const auto lines = std::count(text.begin(), text.end(), '\n');
        EXPECT_GE(text.size(), 481u) << names[gun];
        EXPECT_LE(text.size(), 657u) << names[gun];
        EXPECT_GE(lines, 14) << names[gun];
        EXPECT_LE(lines, 21) << names[gun];
        EXPECT_TRUE(text.ends_with("\n\n")) << names[gun] << " ends with an empty line";
    }
}

} // namespace
} // namespace lobby_test
