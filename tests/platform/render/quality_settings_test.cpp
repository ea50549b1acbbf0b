/*
 * Checks the table of quality levels and the rules for switching between them. Choosing a level
 * also sets its shadow mode, which can then be overridden until a level is chosen again. The calls
 * are static and act on the settings of the current engine, here the one the fixture makes for
 * each test.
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
    for (size_t i = 1; i < levels.size(); ++i) {
        // Neighbouring levels may share a shadow resolution, but draw distance and particle budget
        // must rise at each step.
        EXPECT_GE(levels[i].shadowResolution, levels[i - 1].shadowResolution) << levels[i].name;
        EXPECT_GT(levels[i].drawDistance, levels[i - 1].drawDistance) << levels[i].name;
        EXPECT_GT(levels[i].particleBudget, levels[i - 1].particleBudget) << levels[i].name;
    }
}

TEST_F(QualitySettingsTest, ALevelBringsItsOwnShadowsAndIndicesAreClamped) {
    QualitySettings::setQualityLevel(0);
    EXPECT_EQ(QualitySettings::current().name, "Very Low");
    EXPECT_FALSE(QualitySettings::shadowsEnabled());
    QualitySettings::setQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_FALSE(QualitySettings::softShadows());
    // Indices past either end take the nearest level: 99 becomes 5, the last of six, and -1
    // becomes 0.
    QualitySettings::setQualityLevel(99);
    EXPECT_EQ(QualitySettings::qualityLevel(), 5);
    EXPECT_TRUE(QualitySettings::softShadows());
    QualitySettings::setQualityLevel(-1);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
}

TEST_F(QualitySettingsTest, TheShadowSwitchHoldsUntilTheNextLevelChange) {
    QualitySettings::setQualityLevel(4);
    QualitySettings::setShadows(false);
    EXPECT_FALSE(QualitySettings::shadowsEnabled());
    EXPECT_FALSE(QualitySettings::softShadows());
    QualitySettings::setShadows(ShadowQuality::HardOnly);
    EXPECT_TRUE(QualitySettings::shadowsEnabled());
    EXPECT_FALSE(QualitySettings::softShadows()) << "hard only, whatever the level";
    // Switching on with a plain true selects All, not the HardOnly mode set just before.
    QualitySettings::setShadows(true);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);
    EXPECT_TRUE(QualitySettings::softShadows());
    QualitySettings::setShadows(false);
    // Level 4 is already chosen, so this fails if setting the same index again is skipped as no
    // change.
    QualitySettings::setQualityLevel(4);
    EXPECT_TRUE(QualitySettings::shadowsEnabled()) << "choosing a level applies its shadows";
}

} // namespace
} // namespace nf::testing
