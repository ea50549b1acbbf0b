// The frame figures of the HUD and the settings toggle that shows them, kept in the preferences.
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/frame_rate.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/menus/FpsCounter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace player_test {
namespace {

constexpr float kFrame = 1.0f / 60; // [Units: s] of game time

// The counter as the HUD places it: the label in a corner, the toggle in the settings panel.
const char* const kHud = R"({"objects": [
  {"name": "HUD", "components": [{"type": "FpsCounter", "label": "FpsLabel",
                                   "checkMark": "ShowFps/Tick"}]},
  {"name": "FpsLabel", "components": [{"type": "Text"}]},
  {"name": "ShowFps", "components": [{"type": "Button", "onClick": [
     {"target": "HUD", "component": "FpsCounter", "method": "toggle"}]}],
   "children": [{"name": "Tick", "active": false}]}
]})";

class FpsCounterTest : public ::testing::Test {
protected:
    // A fresh game: the HUD loaded and started. The last game goes first: an engine puts back,
    // as it goes, the context that was current when it was made.
    void startGame() {
        engine.reset();
        engine = std::make_unique<nf::Engine>(nf::platformSetup());
        nf::loadSceneJson(engine->scene(), nlohmann::json::parse(kHud), "hud");
        engine->frame(kFrame);
    }
    nf::GameObject& object(const char* path) { return *engine->scene().findPath(path); }
    nf::Text& label() { return *object("FpsLabel").getComponent<nf::Text>(); }
    void clickToggle() { object("ShowFps").getComponent<nf::Button>()->click(); }
    // Frames drawn `step` seconds apart for `seconds`, each followed by a game frame.
    void drawFor(double seconds, double step) {
        for (double end = clock_ + seconds; clock_ < end - 1e-9;) {
            clock_ += step;
            nf::FrameRate::frameDrawn(clock_);
            engine->frame(kFrame);
        }
    }

    nf::test::ScopedDataDir dataDir;
    std::unique_ptr<nf::Engine> engine;
    double clock_ = 100; // [Units: s] the wall clock the frames are drawn by
};

TEST_F(FpsCounterTest, HiddenUntilToggledThenKeptForLaterGames) {
    startGame();
    EXPECT_FALSE(object("FpsLabel").activeSelf()) << "off in a first game";
    EXPECT_FALSE(object("ShowFps/Tick").activeSelf());
    clickToggle();
    EXPECT_TRUE(object("FpsLabel").activeSelf());
    EXPECT_TRUE(object("ShowFps/Tick").activeSelf());
    EXPECT_EQ(nf::preferences().getInt(FpsCounter::kPreferenceKey), 1);

    startGame();
    EXPECT_TRUE(object("FpsLabel").activeSelf()) << "the next game remembers";
    EXPECT_TRUE(object("ShowFps/Tick").activeSelf());
    clickToggle();
    EXPECT_FALSE(object("FpsLabel").activeSelf());
    EXPECT_EQ(nf::preferences().getInt(FpsCounter::kPreferenceKey), 0);
    startGame();
    EXPECT_FALSE(object("FpsLabel").activeSelf());
}

TEST_F(FpsCounterTest, ShowsTheFiguresTwiceASecond) {
    startGame();
    clickToggle();
    engine->frame(kFrame);
    EXPECT_EQ(label().text, "-- FPS") << "no frame drawn yet";
    drawFor(0.6, 1.0 / 120);
    EXPECT_EQ(label().text, "120 FPS  8.3 ms");
    // Slower frames show from the next refresh, half a second of frames after the last, and
    // alone once they fill the half second before a refresh.
    drawFor(0.2, 1.0 / 40);
    EXPECT_EQ(label().text, "120 FPS  8.3 ms");
    drawFor(1.0, 1.0 / 40);
    EXPECT_EQ(label().text, "40 FPS  25.0 ms");
}

} // namespace
} // namespace player_test
