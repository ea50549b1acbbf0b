/*
 * Checks that the counter component adds up coins and kills and writes both totals into the texts
 * it was given. The texts are assigned before the first frame, because that frame replaces their
 * placeholder content with zeros.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "player/hud/CounterCanvas.h"

#include <gtest/gtest.h>

namespace {

TEST(CounterCanvasTest, CountsCoinsAndKillsInItsTextsFromZero) {
    nf::Engine engine{nf::platformSetup()};
    auto& coins = engine.scene().createObject("Coins").addComponent<nf::Text>();
    auto& kills = engine.scene().createObject("Kills").addComponent<nf::Text>();
    coins.setText("New Text"); // what a scene leaves in a text before the game writes it
    kills.setText("New Text");
    auto& counters = engine.scene().createObject("HUD").addComponent<CounterCanvas>();
    counters.coinsCounter = &coins;
    counters.skullCounter = &kills;
    engine.frame(0.02f);
    EXPECT_EQ(coins.text, "0");
    EXPECT_EQ(kills.text, "0");
    EXPECT_EQ(counters.returnNumOfKills(), 0);

    // Coins are added by amount, 150 + 75 = 225, while each kill call counts one. The texts change
    // at once, without another frame.
    counters.upCoinsCounter(150);
    counters.upCoinsCounter(75);
    counters.upSkullCounter();
    counters.upSkullCounter();
    EXPECT_EQ(coins.text, "225");
    EXPECT_EQ(kills.text, "2");
    EXPECT_EQ(counters.returnNumOfKills(), 2);
}

} // namespace
