/*
 * Runs item pick-up in the full player scene: the spawner places copies of three templates, and an
 * item is taken when a collider of the player touches it or the pick-up button is pressed. A take
 * changes the player's money or bars, spawns an effect and has the spawner top up the items.
 * Contacts are made by calling the handlers directly, so no physics movement is needed. Taken
 * items are destroyed at the end of the frame, which is why most checks follow a `frames(1)`.
 */
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/time/time.h"
#include "platform/ui/pointer_event.h"
#include "player/Controllers_scene.h"
#include "player/controls/pickupButton.h"
#include "player/hud/SimpleCollectibleScript.h"
#include "player/hud/collectiblesController.h"
#include "player/hud/fullLife.h"

#include <string_view>

namespace player_scene_test {
namespace {

// The game scene with the pick-up spawner, its three item templates, and the collider that
// takes items: on a child of the player's body.
class PickUpTest : public PlayerSceneTest {
protected:
    PickUpTest() {
        // The templates must be set before `startGame()`, since starting is what places the first
        // five of each kind.
        spawner.health = &itemTemplate("Health");
        spawner.shield = &itemTemplate("Shield");
        spawner.coins = &itemTemplate("Coin");
        bodyCollider.size = {1, 2, 1};
        startGame();
    }
    // The placed items whose names start with `kind`.
    std::vector<SimpleCollectibleScript*> items(std::string_view kind) {
        std::vector<SimpleCollectibleScript*> found;
        // An item marked for destruction can still be in the scene, but it counts as gone here.
        for (auto* item : engine.scene().findAll<SimpleCollectibleScript>())
            if (item->gameObject().name.starts_with(kind) && !item->gameObject().destroyRequested())
                found.push_back(item);
        return found;
    }
    int effects() {
        int count = 0;
        // The exact copy name keeps the template "Sparkle" out of the count.
        for (const auto& object : engine.scene().objects())
            count += object->name == "Sparkle(Clone)" && !object->destroyRequested();
        return count;
    }

    // Members are built before the constructor body runs, so `itemTemplate` can already point the
    // items at this object.
    nf::GameObject& sparkle = object("Sparkle");
    collectiblesController& spawner = object("Collectibles").addComponent<collectiblesController>();
    nf::BoxCollider& bodyCollider = object("BodyCollider", &body).addComponent<nf::BoxCollider>();

private:
    nf::GameObject& itemTemplate(const std::string& name) {
        nf::GameObject& item = object(name);
        item.addComponent<nf::BoxCollider>().isTrigger = true;
        item.addComponent<SimpleCollectibleScript>().collectEffect = &sparkle;
        return item;
    }
};

TEST_F(PickUpTest, ItemsTellTheirKindFromTheirNames) {
    EXPECT_EQ(items("Shield").front()->whatIsIt, SimpleCollectibleScript::Shield);
    EXPECT_EQ(items("Health").front()->whatIsIt, SimpleCollectibleScript::Health);
    EXPECT_EQ(items("Coin").front()->whatIsIt, SimpleCollectibleScript::Coin);
}

TEST_F(PickUpTest, TakingACoinPaysAndPutsOneNewCoinInItsPlace) {
    SimpleCollectibleScript* coin = items("Coin").front();
    // Noted before the take, because the item no longer exists after the next frame.
    const nf::Vec3 where = coin->transform().position();
    coin->onTriggerEnter(bodyCollider);
    frames(1);

    // The stored total starts at 0, so it equals what this coin paid. The amount varies from 100
    // to 399, hence the range here and the comparisons with `paid` below.
    const int paid = prefs().getInt("coins");
    EXPECT_GE(paid, 100);
    EXPECT_LT(paid, 400);
    EXPECT_EQ(coinsText.text, std::to_string(paid));
    EXPECT_EQ(player.moneyEarnedThisTime, paid);
    EXPECT_EQ(items("Coin").size(), 5u) << "the taken coin is gone and a new one placed";
    // The spawner's own count has to agree with the objects found: 5 - 1 taken + 1 new = 5.
    EXPECT_EQ(spawner.coinsInGame, 5);
    EXPECT_EQ(items("Health").size(), 5u) << "no health item while five are out";
    EXPECT_EQ(items("Shield").size(), 5u);
    EXPECT_EQ(player.healthBar, 100);
    EXPECT_EQ(player.shieldBar, 100);
    ASSERT_EQ(effects(), 1);
    EXPECT_EQ(nf::find("Sparkle(Clone)")->transform().position(), where);
    // The extra frame makes up for the fraction the cast cuts off, so the whole lifetime has
    // passed.
    frames(static_cast<int>(SimpleCollectibleScript::kEffectLifetimeSeconds / kFrame) + 1);
    EXPECT_EQ(effects(), 0) << "the effect removes itself";
}

TEST_F(PickUpTest, AHealthItemStaysWhileHealthIsFull) {
    // Leaves one bar below full, so a health item that looked at the wrong bar, or refilled both,
    // would show up.
    player.shieldBar = 40;
    SimpleCollectibleScript* health = items("Health").front();
    health->onTriggerEnter(bodyCollider);
    frames(1);
    EXPECT_EQ(items("Health").size(), 5u);
    EXPECT_TRUE(health->gameObject().activeSelf()) << "the item is left in the world";
    EXPECT_EQ(items("Coin").size(), 5u) << "nothing was taken, nothing is topped up";
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(player.shieldBar, 40);
}

TEST_F(PickUpTest, AShieldItemRefillsAShieldBelowFullAndTopsUpTheCoins) {
    player.shieldBar = 40;
    items("Shield").front()->onTriggerEnter(bodyCollider);
    frames(1);
    EXPECT_EQ(player.shieldBar, 100);
    // The widget on screen has to follow the player's value.
    EXPECT_EQ(shieldWidget.current(), 100);
    EXPECT_EQ(items("Shield").size(), 5u) << "taken and replaced";
    EXPECT_EQ(items("Coin").size(), 6u) << "every take also adds a coin while fewer than 8";
    EXPECT_EQ(spawner.coinsInGame, 6);
}

TEST_F(PickUpTest, OnlyAColliderOnAChildOfThePlayerTakesAnItem) {
    auto& own = body.addComponent<nf::BoxCollider>(); // on the body itself: no parent
    nf::GameObject& stranger = object("Crate");
    // This collider does have a parent, but not the player's body, so having a parent isn't
    // enough.
    auto& strangerPart = object("Lid", &stranger).addComponent<nf::BoxCollider>();
    SimpleCollectibleScript* coin = items("Coin").front();
    coin->onTriggerEnter(own);
    coin->onTriggerEnter(strangerPart);
    frames(1);
    EXPECT_FALSE(coin->gameObject().destroyRequested());
    EXPECT_EQ(prefs().getInt("coins"), 0);
}

TEST_F(PickUpTest, ItemsSpinAboutTheVerticalAxis) {
    SimpleCollectibleScript* coin = items("Coin").front();
    const nf::Quat before = coin->transform().rotation();
    frames(5);
    const float turned = nf::angleBetween(before, coin->transform().rotation());
    // The spin is 100 degrees per second of game time, over five frames.
    EXPECT_NEAR(turned, 100 * 5 * kFrame, 1e-3);
}

TEST_F(PickUpTest, TouchingTheFullLifeObjectRefillsBothBars) {
    auto& refill = object("FullLife").addComponent<fullLife>();
    player.healthBar = 20;
    // Below zero on purpose: the refill sets the bar to 100 rather than adding a fixed amount to
    // it.
    player.shieldBar = -5;
    nf::Collision byStranger;
    byStranger.gameObject = &object("Crate");
    refill.onCollisionEnter(byStranger);
    EXPECT_EQ(player.healthBar, 20);

    nf::Collision byPlayer;
    byPlayer.gameObject = &body;
    refill.onCollisionEnter(byPlayer);
    EXPECT_EQ(player.healthBar, 100);
    EXPECT_EQ(player.shieldBar, 100);
    // The object isn't used up by the first contact, unlike a collected item.
    player.healthBar = 60;
    refill.onCollisionEnter(byPlayer);
    EXPECT_EQ(player.healthBar, 100) << "it works again at the next contact";
}

// The pick-up button, with the body at `kBody` and items moved to the distances of a case.
class PickUpButtonTest : public PickUpTest {
protected:
    static constexpr nf::Vec3 kBody{-20, 1, -200};
    PickUpButtonTest() {
        body.transform().setPosition(kBody);
        // The base constructor has already started the game, and the button is created after that,
        // so it needs a frame of its own.
        frames(1); // the button starts
    }
    // Puts a placed item of `kind` `metres` east of the body; the reference empties once the
    // item is gone.
    nf::Ref<SimpleCollectibleScript> placed(std::string_view kind, size_t which, float metres) {
        // `which` counts within the current `items` list, which changes with each take and top-up,
        // so the tests place everything before the first press. `at` throws if there are too few
        // items.
        SimpleCollectibleScript* item = items(kind).at(which);
        item->transform().setPosition(kBody + nf::Vec3(metres, 0.5f, 0));
        return item;
    }
    void press() { button.onPointerDown(nf::PointerEvent{}); }
    static bool taken(const nf::Ref<SimpleCollectibleScript>& item) {
        // Covers both stages of a take: marked during the frame, and an empty reference once the
        // object is gone.
        return !item || item->gameObject().destroyRequested();
    }

    pickupButton& button = object("PickupButton").addComponent<pickupButton>();
};

TEST_F(PickUpButtonTest, EachPressTakesTheNearestItemInReachThatCanBeTaken) {
    // The nearest item of all: a refused item must not use up the press, which goes on to the coin
    // at 2 m.
    const auto health = placed("Health", 0, 1); // refused: health is full
    const auto nearCoin = placed("Coin", 0, 2);
    // With the 0.5 height offset, 2.9 m east is about 2.94 m in a straight line and 3.2 m is about
    // 3.24 m, so the two items lie on either side of the reach.
    const auto farCoin = placed("Coin", 1, 2.9f);
    const auto shield = placed("Shield", 0, 3.2f); // out of reach
    player.shieldBar = 10;

    press();
    EXPECT_TRUE(button.Pressed);
    // Read before the next frame: the payment is made within the press itself, and only the
    // removal waits.
    const int paid = prefs().getInt("coins");
    EXPECT_GE(paid, 100) << "a coin taken by the button pays as one walked onto";
    frames(1);
    EXPECT_TRUE(taken(nearCoin));
    EXPECT_FALSE(taken(farCoin) || taken(health) || taken(shield));
    EXPECT_EQ(effects(), 1);

    press();
    frames(1);
    EXPECT_TRUE(taken(farCoin));
    press();
    frames(1);
    EXPECT_FALSE(taken(health) || taken(shield)) << "nothing else is in reach";
    EXPECT_EQ(player.shieldBar, 10);
    EXPECT_TRUE(button.Pressed) << "the flag stays set";
}

// The item goes at the end of the frame: what else reaches it meanwhile finds it taken.
TEST_F(PickUpButtonTest, TwoPressesAndATouchInOneFrameTakeTwoItemsOnce) {
    const auto nearCoin = placed("Coin", 0, 1);
    const auto farCoin = placed("Coin", 1, 2);
    press();
    // This coin is already taken but still exists, so the touch must neither pay nor spawn an
    // effect again. Two effects at the end, not three, prove it.
    nearCoin->onTriggerEnter(bodyCollider);
    press();
    frames(1);
    EXPECT_TRUE(taken(nearCoin));
    EXPECT_TRUE(taken(farCoin)) << "the second press took the next item";
    EXPECT_EQ(effects(), 2);
}

TEST_F(PickUpButtonTest, WhileTimeIsStoppedAPressTakesNothing) {
    const auto coin = placed("Coin", 0, 1);
    nf::Time::setTimeScale(0);
    press();
    frames(1);
    // The button still notes the press; it is just the take that depends on running time.
    EXPECT_TRUE(button.Pressed);
    EXPECT_FALSE(taken(coin));
    // The scale is set through a static call, so it is put back. The checks above are EXPECTs,
    // which let a failing test get this far.
    nf::Time::setTimeScale(1);
}

} // namespace
} // namespace player_scene_test
