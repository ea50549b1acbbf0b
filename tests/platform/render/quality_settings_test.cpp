/*
 * Checks the table of quality levels and the shadow switch that sits on top of it. The settings
 * are reached through static calls that act on the current engine; the fixture makes a new engine
 * for each test, so every test starts from the defaults. Choosing a level sets its shadows, and a
 * later shadow choice overrides them until a level is chosen again.
 */
#include "render_scene_fixture.h"

#include <gmock/gmock.h>

namespace nf::testing {
namespace {

using QualitySettingsTest = RenderSceneTest;

TEST_F(QualitySettingsTest, OffersSixLevelsFromVeryLowToUltra) {
    EXPECT_THAT(QualitySettings::names(),
                ::testing::ElementsAre("Very Low", "Low", "Medium", "High", "Very High", "Ultra"));
    const auto& levels = QualitySettings::levels();
    // Starts at 1 because each level is compared with the one below it. Draw distance and particle
    // budget must grow at every step, while the other values may repeat.
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GE(levels[i].shadowResolution, levels[i - 1].shadowResolution) << levels[i].name;
        EXPECT_GT(levels[i].drawDistance, levels[i - 1].drawDistance) << levels[i].name;
        EXPECT_GT(levels[i].particleBudget, levels[i - 1].particleBudget) << levels[i].name;
        // Each level costs more than the one below in every pass.
        EXPECT_GE(levels[i].renderScale, levels[i - 1].renderScale) << levels[i].name;
        // These two run the other way: a smaller permitted error and a smaller size limit mean
        // more is drawn.
        EXPECT_LE(levels[i].detailError, levels[i - 1].detailError) << levels[i].name;
        EXPECT_LE(levels[i].smallestSize, levels[i - 1].smallestSize) << levels[i].name;
        EXPECT_GE(levels[i].backdropSize, levels[i - 1].backdropSize) << levels[i].name;
        EXPECT_GE(levels[i].perPixelLighting, levels[i - 1].perPixelLighting) << levels[i].name;
        EXPECT_GE(levels[i].softShadowTaps, levels[i - 1].softShadowTaps) << levels[i].name;
        EXPECT_GE(levels[i].maxPointLights, levels[i - 1].maxPointLights) << levels[i].name;
        EXPECT_GE(levels[i].lampHighlights, levels[i - 1].lampHighlights) << levels[i].name;
    }
    EXPECT_EQ(levels.back().renderScale, 1) << "the top level draws every pixel";
}

TEST_F(QualitySettingsTest, ALevelBringsItsOwnShadowsAndIndicesAreClamped) {
    QualitySettings::setQualityLevel(0);
    EXPECT_EQ(QualitySettings::current().name, "Very Low");
    EXPECT_FALSE(QualitySettings::shadowsEnabled());
    QualitySettings::setQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_FALSE(QualitySettings::softShadows());
    // With six levels the indices run from 0 to 5, so 99 becomes 5 and -1 becomes 0.
    QualitySettings::setQualityLevel(99);
    EXPECT_EQ(QualitySettings::qualityLevel(), 5);
    EXPECT_TRUE(QualitySettings::softShadows());
    QualitySettings::setQualityLevel(-1);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
}

TEST_F(QualitySettingsTest, TheShadowSwitchHoldsUntilTheNextLevelChange) {
    // A level with soft shadows, so that the switch has something to take away.
    QualitySettings::setQualityLevel(4);
    QualitySettings::setShadows(false);
    EXPECT_FALSE(QualitySettings::shadowsEnabled());
    EXPECT_FALSE(QualitySettings::softShadows());
    QualitySettings::setShadows(ShadowQuality::HardOnly);
    EXPECT_TRUE(QualitySettings::shadowsEnabled());
    EXPECT_FALSE(QualitySettings::softShadows()) << "hard only, whatever the level";
    QualitySettings::setShadows(true);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    EXPECT_TRUE(QualitySettings::softShadows());
    QualitySettings::setShadows(false);
    // The same level as before: choosing it must apply its shadows again even though the number
    // does not change.
    QualitySettings::setQualityLevel(4);
    EXPECT_TRUE(QualitySettings::shadowsEnabled()) << "choosing a level applies its shadows";
}

} // namespace
} // namespace nf::testing
