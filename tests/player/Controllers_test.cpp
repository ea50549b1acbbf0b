/*
 * Drives the player controller through its public members and reads the results back from the save
 * file, the preferences, the widgets and the log. Tests on the plain scene fixture write their
 * saved state first and then call startGame(), because the start is what reads it. The pay fixture
 * has already started the game in its constructor, so its tests change preferences and player
 * fields in mid-game. The random source, game time and master volume are global, so fixtures and
 * tests set them explicitly instead of relying on what ran before.
 */
#include "ads/adsMonetization.h"
#include "ads/scripted_ad_service.h"
#include "platform/audio/audio_settings.h"
#include "platform/core/log.h"
#include "platform/render/quality_settings.h"
#include "platform/time/time.h"
#include "player/Controllers_scene.h"
#include "player/hud/RecordKillings.h"

#include <functional>
#include <limits>
#include <ostream>

namespace player_scene_test {
namespace {

using Flags = std::vector<std::int32_t>;
// Builds the shared list that a record holds. A record may also hold a null pointer, meaning no
// gun list at all, which is a different case from a list of zeros.
std::shared_ptr<Flags> flags(Flags values) {
    return std::make_shared<Flags>(std::move(values));
}

// Leaves startGame() to the test body, so that a test can prepare saves, preferences or widgets
// before the start reads them.
class ControllersTest : public PlayerSceneTest {};

// The data directory is empty, so there is no record to load and the start has to create one.
TEST_F(ControllersTest, FirstPlayWritesTheStartingRecord) {
    // Opened before the start, since it has to catch what the start logs.
    nf::LogCapture log;
    startGame();
    EXPECT_FALSE(log.has(saveSystem::savePath())) << "the game start saves without a path line";
    // Read back from the file, so the checks cover what was written and not just what the player
    // holds in memory.
    const PlayerDATA record = savedRecord();
    EXPECT_EQ(record.money, 70);
    EXPECT_EQ(record.GunToUse, 0);
    // Fatal when null, because the next line dereferences it.
    ASSERT_TRUE(record.gunsIHave);
    EXPECT_EQ(*record.gunsIHave, (Flags{1, 0, 0, 0, 0, 0, 0})) << "one flag per gun, gun 0 owned";
    EXPECT_EQ(record.higherKills, 0);
    EXPECT_EQ(record.shotSensitivity, 1);
    EXPECT_EQ(record.touchfieldSensitivity, 1);
    EXPECT_EQ(player.money, 70);
    EXPECT_EQ(*player.gunsIHave, *record.gunsIHave);
}

TEST_F(ControllersTest, ZeroSensitivitiesOfASavedRecordAreRewrittenAsOne) {
    // The arguments are money, gun flags, gun in use, best kills, shot sensitivity and touch field
    // sensitivity. The fields besides the two zeros have values unlike a first-play record's, so a
    // start that replaced the whole record would be noticed.
    saveSystem::savePlayer(PlayerDATA(500, flags({1, 1, 0, 0, 0, 0, 1}), 6, 3, 0, 0), false);
    startGame();
    const PlayerDATA record = savedRecord();
    EXPECT_EQ(record.shotSensitivity, 1);
    EXPECT_EQ(record.touchfieldSensitivity, 1);
    EXPECT_EQ(record.money, 500) << "the other fields are written back as they were";
    EXPECT_EQ(record.GunToUse, 6);
    EXPECT_EQ(*record.gunsIHave, (Flags{1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(record.higherKills, 3);
    EXPECT_EQ(player.gunToUse, 6);
    EXPECT_EQ(player.touchfieldSensitivity, 1);
}

// Only a damaged or hand-edited file holds them; used as they are, they turn the view into NaN.
TEST_F(ControllersTest, SensitivitiesThatAreNoFiniteNumberAreRewrittenAsOne) {
    // NaN compares unequal to everything, zero included, and minus infinity is not zero either, so
    // a test for zero alone would let both through. Each field gets a different one of the two.
    saveSystem::savePlayer(PlayerDATA(500, flags({1, 0, 0, 0, 0, 0, 0}), 0, 3,
                                      std::numeric_limits<float>::quiet_NaN(),
                                      -std::numeric_limits<float>::infinity()),
                           false);
    startGame();
    const PlayerDATA record = savedRecord();
    EXPECT_EQ(record.shotSensitivity, 1);
    EXPECT_EQ(record.touchfieldSensitivity, 1);
    EXPECT_EQ(record.money, 500);
    EXPECT_EQ(player.shotSensitivity, 1);
    EXPECT_EQ(player.touchfieldSensitivity, 1);
}

// A null gun list is a valid state that code reading gunsIHave must allow for. The start neither
// fills it in nor writes a list to the file, and as the sensitivities are usable they stay too.
TEST_F(ControllersTest, ARecordWithoutAGunArrayStartsTheGameAndIsKeptAsItWas) {
    // What the settings panel writes when it starts before any game.
    saveSystem::savePlayer(PlayerDATA(0, nullptr, 0, 0, 0.35f, 0.3f), false);
    startGame();
    EXPECT_FALSE(player.gunsIHave);
    const PlayerDATA record = savedRecord();
    EXPECT_FALSE(record.gunsIHave);
    EXPECT_EQ(record.shotSensitivity, 0.35f);
    EXPECT_EQ(record.touchfieldSensitivity, 0.3f);
    EXPECT_TRUE(guns[0]->activeSelf());
}

// What a previous game (or the lobby) left behind, and what the start of a game puts right.
TEST_F(ControllersTest, StartRestoresWhatAPreviousGameLeft) {
    // One piece of leftover state: leave() sets it before the start, restored() checks it
    // afterwards, and left names it in failure output.
    struct Case {
        const char* left;
        std::function<void()> leave;
        std::function<void()> restored;
    };
    // The cases share one scene and a single start, so a new case must not touch state that
    // another one checks. Those capturing nothing work on global settings; the others reach into
    // the fixture.
    const Case cases[] = {
        {"the sound muted by a death", [] { nf::AudioSettings::setMasterVolume(0); },
         [] { EXPECT_EQ(nf::AudioSettings::masterVolume(), 1); }},
        {"game time stopped or slowed", [] { nf::Time::setTimeScale(0.5f); },
         [] { EXPECT_EQ(nf::Time::timeScale(), 1); }},
        {"another frame rate", [] { nf::Time::setTargetFrameRate(30); },
         [] { EXPECT_EQ(nf::Time::targetFrameRate(), 120); }},
        {"the lobby's shadows", [] { nf::QualitySettings::setShadows(true); },
         [] { EXPECT_FALSE(nf::QualitySettings::shadowsEnabled()); }},
        {"the death menu shown", [&] { dieMenu.setActive(true); },
         [&] { EXPECT_FALSE(dieMenu.activeSelf()); }},
        {"every gun put away, as the scene places them",
         [&] {
             for (nf::GameObject* gun : guns)
                 gun->setActive(false);
         },
         [&] {
             // With no save the gun in use is 0, so that gun alone may be active.
             for (int g = 0; g < kGuns; ++g)
                 EXPECT_EQ(guns[static_cast<size_t>(g)]->activeSelf(), g == 0) << "gun " << g;
         }},
        {"bars emptied by a death",
         [&] {
             // This changes the widgets and not the player's own values, which are still full; the
             // start has to push those values out again.
             healthWidget.UpdateBar(-12, 100);
             shieldWidget.UpdateBar(-13, 100);
         },
         [&] {
             EXPECT_EQ(healthWidget.current(), 100);
             EXPECT_EQ(healthWidget.maximum(), 100);
             EXPECT_EQ(shieldWidget.current(), 100);
         }},
        {"a coin balance changed in the lobby", [] { prefs().setInt("coins", 1234); },
         [&] { EXPECT_EQ(player.totalMoney, 1234); }},
        {"the body placed elsewhere",
         [&] {
             body.transform().setPosition({5, 2, -40});
         },
         [&] {
             // The map camera keeps the body's x and z and adds 48 to its height: 2 + 48 = 50.
             EXPECT_EQ(player.saveTransform, nf::Vec3(5, 2, -40)) << "held where it stands";
             EXPECT_EQ(minimap.transform().position(), nf::Vec3(5, 50, -40)) << "map over it";
         }},
        {"the music stopped", [&] { backgroundMusic.loop = false; },
         [&] {
             EXPECT_TRUE(backgroundMusic.loop);
             EXPECT_TRUE(backgroundMusic.isPlaying());
         }},
        {"the jump sound playing", [&] { jumpSound.play(); },
         [&] { EXPECT_FALSE(jumpSound.isPlaying()) << "it does not play on its own at start"; }},
    };
    // All leftovers are in place before the one start; running a case at a time would need a fresh
    // scene for each.
    for (const Case& c : cases)
        c.leave();
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        c.restored();
    }
}

// A hit of 50 on a shield of 30 leaves 30 - 50 = -20, and the missing 20 comes off health: 100 -
// 20 = 80. The next hit of 10 finds the shield spent, so all of it goes to health: 80 - 10 = 70.
TEST_F(ControllersTest, DamageGoesThroughTheShieldAndItsExcessToHealth) {
    startGame();
    // Opened after the start, so the count below covers the two hits alone, one line per hit.
    nf::LogCapture log;
    player.shieldBar = 30;
    player.TakeDamage(50);
    // The widget receives the raw negative value; nothing clamps it to zero on the way.
    EXPECT_EQ(shieldWidget.current(), -20);
    EXPECT_EQ(shieldWidget.maximum(), 100);
    EXPECT_EQ(player.healthBar, 80);
    EXPECT_EQ(healthWidget.current(), 80);

    player.TakeDamage(10);
    EXPECT_EQ(player.shieldBar, -20) << "a spent shield keeps its negative value";
    EXPECT_EQ(player.healthBar, 70);
    EXPECT_EQ(healthWidget.current(), 70);
    EXPECT_EQ(log.count("damage down"), 2);
    EXPECT_FALSE(player.needToDie);
}

TEST_F(ControllersTest, RefillsRefuseAFullBarAndFillAnyOther) {
    // Pointers to members let the same checks run on health and shield, which have separate
    // fields, refill methods and widgets.
    struct Bar {
        const char* name;
        float Controllers::*value;
        bool (Controllers::*refill)();
        nf::HealthBar* widget;
    };
    startGame();
    for (const Bar& bar :
         {Bar{"health", &Controllers::healthBar, &Controllers::initHealth, &healthWidget},
          Bar{"shield", &Controllers::shieldBar, &Controllers::initShield, &shieldWidget}}) {
        // At exactly 100 the refill returns false and leaves the widget alone, so a caller can
        // tell that nothing was used.
        player.*bar.value = 100;
        bar.widget->UpdateBar(55, 100); // so that a refill that writes it shows
        EXPECT_FALSE((player.*bar.refill)()) << bar.name;
        EXPECT_EQ(bar.widget->current(), 55) << bar.name << ": a full bar changes nothing";

        // Half a point short still counts as not full; a comparison on rounded values could refuse
        // this refill.
        player.*bar.value = 99.5f;
        EXPECT_TRUE((player.*bar.refill)()) << bar.name;
        EXPECT_EQ(player.*bar.value, 100) << bar.name;
        EXPECT_EQ(bar.widget->current(), 100) << bar.name;
    }
}

// Adds what a death reaches outside the player: the ad component with a scripted service, and an
// object that the death switches off.
class ControllersDeathTest : public PlayerSceneTest {
protected:
    ControllersDeathTest() {
        // Both placements are ready before the ad component exists, so it never sees them missing.
        ads->setReady("Android_Banner");
        ads->setReady("Android_Interstitial");
        object("Ads").addComponent<adsMonetization>();
    }
    nf::test::InstalledScriptedAdService ads;
    // Nothing here hands this object to the player; the death has to find it by itself.
    nf::GameObject& skeletonTime = object("SkeletonTime");
};

// Zero is the boundary: 100 - 100 = 0 already kills, with no need to go below it.
TEST_F(ControllersDeathTest, HealthReachingExactlyZeroStopsTheGameOnce) {
    startGame();
    EXPECT_EQ(ads->hideBannerCalls, 1) << "no banner during play";
    // With no shield left, the whole hit reaches health.
    player.shieldBar = 0;
    player.TakeDamage(100);
    EXPECT_EQ(player.healthBar, 0);
    EXPECT_TRUE(player.needToDie);
    EXPECT_FALSE(skeletonTime.activeSelf());
    EXPECT_FALSE(lookArea.gameObject().activeSelf()) << "the look area takes no more touches";
    EXPECT_TRUE(dieMenu.activeSelf());
    EXPECT_EQ(nf::Time::timeScale(), 0);
    // Volume and time scale are global and stay at zero after this death; the next start sets both
    // back to 1.
    EXPECT_EQ(nf::AudioSettings::masterVolume(), 0);
    EXPECT_EQ(ads->bannersShown.back(), "") << "the banner is shown again";
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"Android_Interstitial"}));

    // Later damage lowers health further without repeating the death steps.
    dieMenu.setActive(false);
    // Menu and time are put back to their living state so that a second run of the death steps
    // would show.
    nf::Time::setTimeScale(1);
    // Taken after the first death, so that any further banner call changes the size.
    const size_t bannersBefore = ads->bannersShown.size();
    player.TakeDamage(10);
    // Health is not clamped: 0 - 10 = -10, and the widget follows it.
    EXPECT_EQ(player.healthBar, -10);
    EXPECT_EQ(healthWidget.current(), -10);
    EXPECT_FALSE(dieMenu.activeSelf());
    EXPECT_EQ(nf::Time::timeScale(), 1);
    EXPECT_EQ(ads->bannersShown.size(), bannersBefore);
    EXPECT_EQ(ads->shown.size(), 1u);
}

// Kills and pick-ups pay from the game's random source; a second generator with the same seed
// tells what each draw was.
class ControllersPayTest : public PlayerSceneTest {
protected:
    // The start has already read the preferences by the time a test body runs, so a test that
    // changes "coins" must also set player.totalMoney.
    ControllersPayTest() { startGame(); }
    // Gives both generators the same seed. From then on they agree only while the test makes the
    // same draws, in the same order, as the player.
    void reseed(std::uint64_t seed) {
        nf::random().seed(seed);
        mirror.seed(seed);
    }
    // The division is cut down to whole frames, so one more is added to get past the gap.
    void endStreak() { frames(static_cast<int>(strike::kStreakGapSeconds / kFrame) + 1); }
    nf::Random mirror;
};

TEST_F(ControllersPayTest, EachKillKindPaysItsOwnDraw) {
    struct Kind {
        const char* name;
        void (Controllers::*kill)();
        progress::PayRange pay;
    };
    // The stored balance and the player's copy are set together, as both are expected to grow by
    // the same payment.
    prefs().setInt("coins", 1000);
    player.totalMoney = 1000;
    int earned = 0;
    for (const Kind& kind :
         {Kind{"soldier", &Controllers::saveMoneyWhenKillAndUpdateCounter, {50, 200}},
          Kind{"spider", &Controllers::saveMoneyWhenKillAndUpdateCounterSpider, {20, 100}},
          Kind{"wolf", &Controllers::saveMoneyWhenKillAndUpdateCounterWolf, {70, 220}}}) {
        // Seeding again for each kind keeps the mirror in step whatever the frames of endStreak()
        // may have drawn.
        reseed(5);
        const int draw = mirror.range(kind.pay.from, kind.pay.to);
        (player.*kind.kill)();
        // The sum runs across kinds, since money earned this game is not reset between kills.
        earned += draw;
        EXPECT_EQ(player.moneyEarnedThisTime, earned) << kind.name;
        EXPECT_EQ(player.totalMoney, 1000 + earned) << kind.name;
        EXPECT_EQ(prefs().getInt("coins"), 1000 + earned) << kind.name;
        EXPECT_EQ(coinsText.text, std::to_string(earned)) << kind.name;
        // Without this the next kill would join the streak and pay a multiple of its draw.
        endStreak();
    }
    EXPECT_EQ(killsText.text, "3");
    EXPECT_EQ(prefs().getInt("allKills"), 3);
}

TEST_F(ControllersPayTest, AKillInAStreakOfThreePaysThreeTimesItsDrawAndACoinIgnoresTheStreak) {
    reseed(8);
    int expected = 0;
    // No frames run between the kills, so the streak can't lapse. Draws of 60, 100 and 150 would
    // pay 60 + 200 + 450 = 710.
    for (int streakCount = 1; streakCount <= 3; ++streakCount) {
        expected += mirror.range(50, 200) * streakCount;
        player.saveMoneyWhenKillAndUpdateCounter();
        EXPECT_EQ(player.moneyEarnedThisTime, expected) << "kill " << streakCount;
    }
    // The fourth draw in the sequence, with 400 itself excluded. It is added once, although the
    // streak stands at 3.
    const int coin = mirror.range(100, 400);
    player.addCoins();
    EXPECT_EQ(player.moneyEarnedThisTime, expected + coin);
    EXPECT_GE(coin, 100);
    EXPECT_LT(coin, 400);
    // No balance was stored beforehand, so the stored coins equal what this game earned.
    EXPECT_EQ(prefs().getInt("coins"), expected + coin);
    EXPECT_EQ(coinsText.text, std::to_string(expected + coin));
    EXPECT_EQ(killsText.text, "3") << "a pick-up is no kill";
    EXPECT_EQ(streak.strikeCount, 3) << "a pick-up is no part of the streak";
}

TEST_F(ControllersPayTest, TheKillThatMakesTwentyRaisesTheLevelOnce) {
    // Kill total and level are read from the preferences at the kill, so setting them after the
    // start is enough: 19 + 1 = 20 reaches level 2.
    prefs().setInt("allKills", 19);
    prefs().setInt("level", 1);
    player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("allKills"), 20);
    EXPECT_EQ(prefs().getInt("level"), 2);
    EXPECT_TRUE(levelBanner.activeSelf());

    // Hidden by hand, so that a banner shown again by the 21st kill would be seen.
    levelBanner.setActive(false);
    player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("allKills"), 21);
    EXPECT_EQ(prefs().getInt("level"), 2);
    EXPECT_FALSE(levelBanner.activeSelf()) << "no level-up, no banner";
}

// With no level stored, the old level counts as 1. A first kill computes level 1 and stores it
// without a rise; 19 + 1 = 20 kills computes 2, which is one.
TEST_F(ControllersPayTest, TheFirstKillOfAFreshInstallStoresLevelOneWithNoBanner) {
    ASSERT_FALSE(prefs().hasKey("level"));
    player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("level"), 1);
    EXPECT_FALSE(levelBanner.activeSelf()) << "level 1 is where every player starts";

    // With no level stored, a total that already makes level 2 is a level-up all the same.
    prefs().setInt("allKills", 19);
    // Removes the level stored by the first kill, leaving a total of 19 with no level beside it.
    prefs().deleteKey("level");
    player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("level"), 2);
    EXPECT_TRUE(levelBanner.activeSelf());
}

// A soldier pays at least 50, so adding it to a balance 10 below the limit would overflow an int,
// which is undefined for signed values. The stored coins, the total and this game's earnings each
// have to stop at the limit.
TEST_F(ControllersPayTest, PaymentsOnABalanceAtTheLimitStayAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    prefs().setInt("coins", kMax - 10);
    prefs().setInt("allKills", kMax);
    player.totalMoney = kMax - 10;
    player.moneyEarnedThisTime = kMax - 10;
    player.saveMoneyWhenKillAndUpdateCounter();
    player.addCoins();
    EXPECT_EQ(player.totalMoney, kMax);
    EXPECT_EQ(player.moneyEarnedThisTime, kMax);
    EXPECT_EQ(prefs().getInt("coins"), kMax);
    EXPECT_EQ(prefs().getInt("allKills"), kMax);
    // The level is worked out from the kill total, so it must stay positive even at the largest
    // one.
    EXPECT_GT(prefs().getInt("level"), 0);
}

TEST_F(ControllersPayTest, TopKillsRisesOnlyWhenThisGameBeatsIt) {
    prefs().setInt("topKills", 12);
    nf::LogCapture log;
    // The twelfth kill only equals the stored best, which therefore stays; the thirteenth beats
    // it.
    for (int kill = 1; kill <= 12; ++kill)
        player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("topKills"), 12);
    EXPECT_EQ(player.higherKills, 12);
    EXPECT_TRUE(log.has("kills 12"));
    player.saveMoneyWhenKillAndUpdateCounter();
    EXPECT_EQ(prefs().getInt("topKills"), 13);

    // The kill count text shows this game's kills when it is shown.
    nf::GameObject& panel = object("DeathPanel");
    // Built while inactive, so that the text reference is set before the component first runs on
    // being shown.
    panel.setActive(false);
    auto& text = object("KillCount", &panel).addComponent<nf::Text>();
    panel.addComponent<RecordKillings>().recordKillingsText = &text;
    panel.setActive(true);
    EXPECT_EQ(text.text, killsText.text);
    EXPECT_EQ(text.text, "13");
}

// Calls the method directly, with no frame in between. While active is set it records the position
// and clears the flag; afterwards it puts x and z back and leaves the height alone, so (4, 3, 9)
// becomes (1, 3, 2).
TEST_F(ControllersTest, AReleasedStickHoldsTheBodyWhereItStoppedWhileItsHeightChanges) {
    startGame();
    body.transform().setPosition({1, 5, 2});
    player.active = true; // moved by the stick this frame
    player.joyStickSaveTransform();
    EXPECT_EQ(player.saveTransform, nf::Vec3(1, 5, 2));
    EXPECT_FALSE(player.active);

    body.transform().setPosition({4, 3, 9}); // pushed and falling
    player.joyStickSaveTransform();
    EXPECT_EQ(body.transform().position(), nf::Vec3(1, 3, 2));
}

// Gun skins: "gunMaterialsUse" holds one skin digit per gun index.
class ControllersSkinsTest : public PlayerSceneTest {
protected:
    // The skin name on each gun's own renderer and on its child's, "-" for the factory finish.
    std::vector<std::string> ownSkins() const { return names(gunRenderers); }
    // Kept apart from the guns' own renderers because an inactive gun is painted on itself but not
    // on its child.
    std::vector<std::string> childSkins() const { return names(barrelRenderers); }

private:
    // Recognises an unpainted renderer by pointer, since the factory finish is one material shared
    // by all of them.
    std::vector<std::string> names(const std::vector<nf::MeshRenderer*>& renderers) const {
        std::vector<std::string> out;
        for (const nf::MeshRenderer* r : renderers)
            out.push_back(r->material == factoryFinish ? "-" : r->material->name);
        return out;
    }
};

// An absent key paints nothing, unlike a stored digit 0, which paints skin0.
TEST_F(ControllersSkinsTest, AbsentSkinsLeaveEveryGunAsItIs) {
    startGame();
    EXPECT_EQ(ownSkins(), std::vector<std::string>(kGuns, "-"));
    EXPECT_EQ(childSkins(), std::vector<std::string>(kGuns, "-"));
}

TEST_F(ControllersSkinsTest, TheActiveGunGetsItsSkinEverywhereTheInactiveOnlyOnItself) {
    // Stored before the start, which does the painting. Gun 0 is the active one, as there is no
    // save.
    prefs().setString("gunMaterialsUse", "3000000");
    startGame();
    using Names = std::vector<std::string>;
    EXPECT_EQ(ownSkins(), (Names{"skin3", "skin0", "skin0", "skin0", "skin0", "skin0", "skin0"}));
    EXPECT_EQ(childSkins(), (Names{"skin3", "-", "-", "-", "-", "-", "-"}));
}

struct MalformedSkins {
    const char* name;             // of the test case
    const char* stored;           // "gunMaterialsUse"
    std::vector<std::string> own; // expected skins of the guns' own renderers
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the stored string instead of raw bytes.
void PrintTo(const MalformedSkins& c, std::ostream* out) {
    *out << '"' << c.stored << '"';
}

// The base fixture is already a test class, so the parameter comes from the interface alone.
class ControllersMalformedSkinsTest : public ControllersSkinsTest,
                                      public ::testing::WithParamInterface<MalformedSkins> {};

// A skipped character still uses up its position: in "x2" the 2 belongs to gun 1, not gun 0. Guns
// beyond the end of a short string keep their finish.
TEST_P(ControllersMalformedSkinsTest, APositionThatNamesNoSkinOrNoGunIsSkipped) {
    prefs().setString("gunMaterialsUse", GetParam().stored);
    startGame();
    EXPECT_EQ(ownSkins(), GetParam().own);
}

// With five skins the valid digits are 0 to 4, so 5 names none. The last value has eight
// characters for seven guns, and its final 1 must not reach any of them. GoogleTest builds test
// names from the name field, so those must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ControllersMalformedSkinsTest,
    ::testing::Values(
        MalformedSkins{"NotADigit", "x2", {"-", "skin2", "-", "-", "-", "-", "-"}},
        MalformedSkins{"PastTheLastSkin", "52", {"-", "skin2", "-", "-", "-", "-", "-"}},
        MalformedSkins{"Punctuation", "-1 ", {"-", "skin1", "-", "-", "-", "-", "-"}},
        // The positions without a gun are dropped.
        MalformedSkins{"LongerThanTheGunList",
                       "44444441",
                       {"skin4", "skin4", "skin4", "skin4", "skin4", "skin4", "skin4"}}),
    [](const ::testing::TestParamInfo<MalformedSkins>& info) { return info.param.name; });

} // namespace
} // namespace player_scene_test
