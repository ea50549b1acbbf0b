// The lobby's help panel ("i"), which slides by a repeating delayed call far shorter than a
// frame, through the shipped lobby.
#include "shipped_run.h"

#include <gtest/gtest.h>
#include <string>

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

} // namespace
