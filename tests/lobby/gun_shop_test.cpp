/*
 * Drives the lobby's gun shop through its buttons and frames, and checks labels, selection, money
 * and what is stored. Two stores are involved: owning and using a gun goes through the save record
 * with its money, while upgrade levels and the "coins" that pay for them are preferences. The
 * fixture wires the scene objects in its constructor, so a test that needs stored data at the
 * start has to write it before its first frame. UpgradeTest runs that first frame in its own
 * constructor, so its tests begin with the shop already started.
 */
#include "lobby/ChangeGun.h"
#include "lobby/SwitchGun.h"
#include "lobby/UseGun.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shopController.h"
#include "persistence/save_system.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/gun_table.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace lobby_test {
namespace {

// A gun shop as the scene builds it: the stand with seven models, the list with its seven
// entries ("select" and "UTxt" under each) and the buy/use button "ChangeGun".
class GunShopTest : public LobbyTest {
protected:
    // Runs after the member initialisers below, so the stand, the list and the labels exist by
    // now. The references must be set before the first frame, when the components start.
    GunShopTest() {
        for (int gun = 0; gun < progress::gunCount(); ++gun) {
            models.push_back(&child(standObject, "Model " + std::to_string(gun)));
            stand.gunsArray.emplace_back(models.back());
            // The order of creation matters: an entry's place under `content` is its gun's number,
            // and selected() and the click test look entries up by it.
            nf::GameObject& entry = child(content, "Gun " + std::to_string(gun));
            entry.addComponent<nf::Button>();
            child(entry, "select");
            levelLabels.push_back(&child(entry, "UTxt").addComponent<nf::Text>());
        }
        list.content = &content;
        list.buyButton = &upgradeLabel;
        list.countMoneyTxt = &priceLabel;
        buyLabel = &child(buyButton, "Text").addComponent<nf::Text>();
    }
    nf::GameObject& child(nf::GameObject& parent, const std::string& name) {
        nf::GameObject& made = engine.scene().createObject(name);
        made.transform().setParent(&parent.transform());
        return made;
    }
    // The last three values are fixed so that a test can check that a purchase leaves them alone;
    // 7 comes back as higherKills and 1.5 as shotSensitivity.
    static void saveRecord(int money, std::shared_ptr<std::vector<std::int32_t>> owned, int inUse) {
        saveSystem::savePlayer(PlayerDATA(money, std::move(owned), inUse, 7, 1.5f, 2.5f), false);
    }
    static std::shared_ptr<std::vector<std::int32_t>> owning(std::vector<std::int32_t> flags) {
        return std::make_shared<std::vector<std::int32_t>>(std::move(flags));
    }
    // Call it after the record is saved: the shop is created here and started by the one frame,
    // which also brings up its label.
    UseGun& openShop() {
        UseGun& shop = engine.scene().createObject("Shop").addComponent<UseGun>();
        frames(1);
        return shop;
    }
    // The shop open on the record `money` and `owned` make, with `gun` selected and its label up.
    UseGun& openShopOn(int money, std::vector<std::int32_t> owned, int gun) {
        saveRecord(money, owning(std::move(owned)), 0);
        UseGun& shop = openShop();
        // Selecting comes after the shop's first frame, and another frame follows before a test
        // reads the buy label.
        list.switchGun(gun);
        frames(1);
        return shop;
    }
    // Expects each entry to have a child named "select", whose active flag marks the selection.
    bool selected(int gun) const {
        return content.transform().child(gun)->find("select")->gameObject().activeSelf();
    }

    // Members are initialised in this order, so `standObject` has to stay above `stand`, which is
    // added to it.
    nf::GameObject& standObject = engine.scene().createObject("Stand");
    ChangeGun& stand = standObject.addComponent<ChangeGun>();
    nf::GameObject& content = engine.scene().createObject("content");
    nf::Text& upgradeLabel = engine.scene().createObject("Upgrade").addComponent<nf::Text>();
    nf::Text& priceLabel = engine.scene().createObject("Price").addComponent<nf::Text>();
    SwitchGun& list = engine.scene().createObject("List").addComponent<SwitchGun>();
    nf::GameObject& buyButton = engine.scene().createObject("ChangeGun");
    nf::Text* buyLabel = nullptr;
    std::vector<nf::GameObject*> models;
    std::vector<nf::Text*> levelLabels;
};

// Nothing is stored beforehand, so the levels must come from the first frame itself.
TEST_F(GunShopTest, FirstStartSetsEveryLevelTo1AndSelectsGun0) {
    frames(1);
    for (int gun = 0; gun < progress::gunCount(); ++gun) {
        // Levels are stored under the gun's number plus one: gun 0 under "1", gun 6 under "7".
        EXPECT_EQ(nf::preferences().getInt(std::to_string(gun + 1)), 1);
        EXPECT_EQ(levelLabels[static_cast<size_t>(gun)]->text, "U1");
        EXPECT_EQ(selected(gun), gun == 0);
        EXPECT_EQ(models[static_cast<size_t>(gun)]->activeSelf(), gun == 0);
    }
    EXPECT_EQ(upgradeLabel.text, "BUY U1");
    EXPECT_EQ(priceLabel.text, "4500");
}

// The price is the gun's base price times its level: 5500 * 3 = 16500 for gun 1 and 7000 * 9 =
// 63000 for gun 6. Level 10 has no price, and a stored 0 is priced as level 1.
TEST_F(GunShopTest, UpgradeLabelsFollowThePriceRuleAndReadMaxAt10) {
    struct Case {
        int gun, level;
        const char* upgrade;
        const char* price;
    };
    const Case cases[] = {
        {0, 1, "BUY U1", "4500"}, {1, 3, "BUY U3", "16500"}, {6, 9, "BUY U9", "63000"},
        {5, 10, "MAX", "MAX"},    {2, 0, "BUY U1", "5200"}, // a missing key in a started store
    };
    // Written before the first frame, so the shop starts on a store that already holds a level.
    nf::preferences().setInt("1", 1);
    frames(1);
    for (const Case& c : cases) {
        nf::preferences().setInt(std::to_string(c.gun + 1), c.level);
        // No frame runs before the checks: switchGun itself has to refresh both labels, the marker
        // and the stand.
        list.switchGun(c.gun);
        EXPECT_EQ(upgradeLabel.text, c.upgrade) << "gun " << c.gun << " at level " << c.level;
        EXPECT_EQ(priceLabel.text, c.price) << "gun " << c.gun << " at level " << c.level;
        EXPECT_TRUE(selected(c.gun));
        EXPECT_EQ(stand.numOfGun, c.gun);
    }
}

TEST_F(GunShopTest, ClickingAnEntrySelectsItsGunAndTheStandKeepsItsTurn) {
    frames(10);
    const nf::Quat turned = stand.SAVErotation;
    // Ten frames at 0.7 degrees make 7; the bound of 6.9 leaves room for rounding.
    EXPECT_GT(nf::angleBetween(turned, nf::kIdentityRotation), 6.9f) << "0.7 degrees a frame";
    content.transform().child(3)->gameObject().getComponent<nf::Button>()->click();
    EXPECT_EQ(stand.numOfGun, 3);
    EXPECT_TRUE(models[3]->activeSelf());
    EXPECT_FALSE(models[0]->activeSelf());
    // The model that appears takes over the angle reached so far and doesn't start again from
    // zero.
    EXPECT_LT(nf::angleBetween(models[3]->transform().localRotation(), turned), 1e-3f);
}

// Gun 1 costs 450, so the purchase takes the money to exactly 0. The null array must come back as
// seven flags, with gun 0 still owned and gun 1 added.
TEST_F(GunShopTest, BuyingWithExactlyEnoughMoneyOwnsTheGunAndPutsItInUse) {
    saveRecord(450, nullptr, 0); // a record with no array: gun 0 owned and no other
    UseGun& shop = openShop();
    EXPECT_EQ(buyLabel->text, "Used");
    list.switchGun(1);
    frames(1);
    EXPECT_EQ(buyLabel->text, "450");

    shop.useButton();
    // Read back from the store, so the checks cover what was saved and not just what the shop
    // holds.
    const auto saved = saveSystem::loadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->money, 0);
    EXPECT_EQ(saved->GunToUse, 1);
    ASSERT_TRUE(saved->gunsIHave);
    EXPECT_EQ(*saved->gunsIHave, (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved->higherKills, 7);
    EXPECT_EQ(saved->shotSensitivity, 1.5f);
    EXPECT_EQ(buyLabel->text, "450") << "the label turns on the next frame, not at the click";
    frames(1);
    EXPECT_EQ(buyLabel->text, "Used");
}

TEST_F(GunShopTest, OneCoinShortBuysNothingAndSavesNothing) {
    UseGun& shop = openShopOn(449, {1, 0, 0, 0, 0, 0, 0}, 1);
    // Taken after openShopOn, whose own save would otherwise count as a change.
    const auto generation = saveSystem::generation();
    shop.useButton();
    frames(1);
    EXPECT_EQ(saveSystem::generation(), generation) << "nothing is saved";
    EXPECT_EQ(saveSystem::loadPlayer()->money, 449);
    EXPECT_EQ(buyLabel->text, "450");
}

// Flag 3 is set, so the button puts gun 3 in use without a charge and the money stays at 100. A
// second click, on the gun now in use, must not even save.
TEST_F(GunShopTest, UseEquipsAnOwnedGunAndUsedDoesNothing) {
    UseGun& shop = openShopOn(100, {1, 0, 0, 1, 0, 0, 0}, 3);
    EXPECT_EQ(buyLabel->text, "Use");
    shop.useButton();
    EXPECT_EQ(saveSystem::loadPlayer()->GunToUse, 3);
    EXPECT_EQ(saveSystem::loadPlayer()->money, 100);
    frames(1);
    EXPECT_EQ(buyLabel->text, "Used");
    const auto generation = saveSystem::generation();
    shop.useButton();
    EXPECT_EQ(saveSystem::generation(), generation);
}

class UpgradeTest : public GunShopTest {
protected:
    // `upgrade` is a member and so exists before this body runs; the frame starts it together with
    // the rest of the shop and sets every level to 1.
    UpgradeTest() { frames(1); }
    // buy() takes no gun: it upgrades the one the list has selected, so the selection must come
    // first.
    void buyUpgradeOf(int gun) {
        list.switchGun(gun);
        upgrade.buy();
    }
    static int level(int gun) { return nf::preferences().getInt(std::to_string(gun + 1)); }
    static int coins() { return nf::preferences().getInt("coins"); }

    shopController& upgrade = engine.scene().createObject("Upgrade").addComponent<shopController>();
};

// Level 1 costs 4500 * 1, which leaves 10000 - 4500 = 5500 coins; the next step then costs 4500 *
// 2 = 9000.
TEST_F(UpgradeTest, BuysTheNextLevelWithCoinsAndRefreshesTheLabels) {
    nf::preferences().setInt("coins", 10000);
    buyUpgradeOf(0);
    EXPECT_EQ(coins(), 5500);
    EXPECT_EQ(level(0), 2);
    EXPECT_EQ(upgradeLabel.text, "BUY U2");
    EXPECT_EQ(priceLabel.text, "9000");
    EXPECT_EQ(levelLabels[0]->text, "U2");
}

// From level 9 the cost is 7000 * 9 = 63000, all the coins there are. At level 10 even a million
// coins must buy nothing.
TEST_F(UpgradeTest, TheLastLevelCosts9TimesTheBaseAndThenNothingIsSold) {
    nf::preferences().setInt("7", 9);
    nf::preferences().setInt("coins", 63000);
    buyUpgradeOf(6);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(level(6), 10);
    EXPECT_EQ(upgradeLabel.text, "MAX");
    EXPECT_EQ(priceLabel.text, "MAX");

    nf::preferences().setInt("coins", 1000000);
    upgrade.buy();
    EXPECT_EQ(level(6), 10) << "nothing is sold at level 10";
    EXPECT_EQ(coins(), 1000000);
}

// Gun 1 at level 1 costs 5500. The refusal at 5499 must leave level, coins and label as they were,
// so that the second click starts from the same state.
TEST_F(UpgradeTest, ExactlyTheCostIsEnoughAndOneCoinLessIsRefused) {
    nf::preferences().setInt("coins", 5499);
    buyUpgradeOf(1);
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(coins(), 5499);
    EXPECT_EQ(upgradeLabel.text, "BUY U1");
    nf::preferences().setInt("coins", 5500);
    upgrade.buy();
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(coins(), 0);
}

// The level has to be brought into range before it is multiplied: -400000 * 7000 is -2.8 billion,
// beyond a 32-bit int. Low values count as level 1, so one click costs 7000, leaves 93000 and
// stores 2, replacing the damaged number. High values count as 10, so no sale takes place and the
// stored number stays.
TEST_F(UpgradeTest, ADamagedStoredLevelIsReadInto1To10BeforeAnyPrice) {
    struct Case {
        int stored;
        const char* upgrade;
        const char* price;
        int coinsAfter; // of 100000, after one click of the upgrade button
        int levelAfter;
    };
    const Case cases[] = {
        {-5, "BUY U1", "7000", 93000, 2},
        {-400000, "BUY U1", "7000", 93000, 2},
        {std::numeric_limits<int>::min(), "BUY U1", "7000", 93000, 2},
        {15, "MAX", "MAX", 100000, 15}, // nothing is sold, and nothing is written
        {std::numeric_limits<int>::max(), "MAX", "MAX", 100000, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        nf::preferences().setInt("7", c.stored);
        nf::preferences().setInt("coins", 100000);
        list.switchGun(6);
        EXPECT_EQ(upgradeLabel.text, c.upgrade) << "stored " << c.stored;
        EXPECT_EQ(priceLabel.text, c.price) << "stored " << c.stored;
        upgrade.buy();
        EXPECT_EQ(coins(), c.coinsAfter) << "stored " << c.stored;
        EXPECT_EQ(level(6), c.levelAfter) << "stored " << c.stored;
    }
}

// The counter drops by one for the selection and by one for the click, 5 to 4 to 3, although with
// 0 coins the purchase is refused.
TEST_F(UpgradeTest, EveryClickTriesTheRandomAdEvenWhenNothingIsBought) {
    nf::preferences().setInt("coins", 0);
    monetization.dontTryRandom = 5;
    list.switchGun(2); // a selection is a try too
    upgrade.buy();
    EXPECT_EQ(monetization.dontTryRandom, 3);
}

} // namespace
} // namespace lobby_test
