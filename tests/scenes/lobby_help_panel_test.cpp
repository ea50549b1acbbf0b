// The lobby's help panel ("i"), which slides by a repeating delayed call far shorter than a
// frame, through the shipped lobby.
#include "lobby/MenuPanelScript.h"
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using HelpPanel = nf::test::ShippedRun;

const std::string kSlider = ":Lobby Controllers:MenuPanelScript.";

// Opened, closed and opened again while it still slides out: the open is accepted (closing
// cleared its flag), so the panel must stay on the screen. A slide's call running every frame
// once held every later call of the lobby back, and the panel was hidden with its button dead.
TEST_F(HelpPanel, OpeningItAgainWhileItClosesKeepsItShown) {
    const std::string out =
        run({"--scene", "0", "--frames", "120", "--seed", "1", "--watch", "HelpPanel", "--call",
             "9" + kSlider + "setPanel", "--call", "30" + kSlider + "removePanel", "--call",
             "32" + kSlider + "setPanel"});
    ASSERT_EQ(exitCode, 0) << out;
    const auto panel = watched(out, "HelpPanel");
    ASSERT_TRUE(panel) << "the panel was hidden:\n" << out;
    // World x is the panel's local x less 1000: open at -220, closed at 0.
    EXPECT_LT(panel->x, 0) << "the panel is out on the screen";
}

// A slide asked for while the other still runs: the one asked last carries the panel to its
// end, exactly open or exactly closed, with nothing left running. Both once ran together, each
// step undoing the other: the panel stopped short with two calls pending for good, and a hidden
// slide kept running after a later close, shifting the next opening.
TEST_F(HelpPanel, ASlideAskedForDuringTheOtherEndsExactlyWhereItWasAskedTo) {
    enum class Slide { Open, Close };
    struct Case {
        const char* name;
        std::vector<std::pair<int, Slide>> asked; // before which frame
        bool endsOpen;
    };
    const Case cases[] = {
        {"opened while it closes", {{9, Slide::Open}, {30, Slide::Close}, {32, Slide::Open}}, true},
        {"opened again late in its close",
         {{9, Slide::Open}, {30, Slide::Close}, {39, Slide::Open}},
         true},
        {"closed while it opens", {{9, Slide::Open}, {12, Slide::Close}}, false},
        {"closed while it opens again",
         {{9, Slide::Open}, {30, Slide::Close}, {33, Slide::Open}, {35, Slide::Close}},
         false},
    };
    // Local x: it starts (closed) at 1000 and opens to 780, the first 20-unit step at or left
    // of 790.
    constexpr float kClosedX = 1000, kOpenX = 780;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nf::Engine engine{nf::platformSetup()};
        nf::loadSceneFile(engine.scene(), nf::test::kScenes / "lobby.json");
        auto* slider =
            engine.scene().findPath("Lobby Controllers")->getComponent<MenuPanelScript>();
        ASSERT_TRUE(slider && slider->panel);
        const nf::GameObject& panel = *slider->panel;
        const auto ask = [&](Slide slide) {
            slide == Slide::Open ? slider->setPanel() : slider->removePanel();
        };
        const auto frames = [&](int from, int to) {
            for (int frame = from; frame < to; ++frame) {
                for (const auto& [at, slide] : c.asked)
                    if (at == frame)
                        ask(slide);
                engine.frame(1.0f / 60);
            }
        };
        const auto expectAtItsEnd = [&](bool open, const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(panel.transform().localPosition().x, open ? kOpenX : kClosedX);
            EXPECT_EQ(panel.activeSelf(), open);
            EXPECT_EQ(slider->click, open);
            EXPECT_FALSE(slider->isInvoking("setPanelEvoke"));
            EXPECT_FALSE(slider->isInvoking("removePanelEvoke"));
        };
        frames(0, 100);
        expectAtItsEnd(c.endsOpen, "after the slides asked for");
        // Then closed and opened again (or the other way round) in full.
        ask(c.endsOpen ? Slide::Close : Slide::Open);
        frames(100, 140);
        expectAtItsEnd(!c.endsOpen, "after one more slide");
        ask(c.endsOpen ? Slide::Open : Slide::Close);
        frames(140, 180);
        expectAtItsEnd(c.endsOpen, "after a second one");
    }
}

} // namespace
