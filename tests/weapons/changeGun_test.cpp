// The gun buttons of the game world: which guns they offer, and what a click shows.
#include "gun_scene.h"
#include "platform/ui/button.h"
#include "weapons/AK47.h"
#include "weapons/AK74_M4_8loadBulls.h"
#include "weapons/M1911.h"
#include "weapons/M1911Loadbulls.h"
#include "weapons/changeGun.h"

namespace {

// A flag's position in the list is the gun's index, so flags at positions 0, 1, 3 and 6 offer
// exactly those guns; 7 is the number of guns asked about.
TEST(ChangeGunOwned, GunZeroAndEveryFlaggedGunAreOffered) {
    struct Case {
        std::vector<int> flags;
        std::vector<int> offered;
    };
    const std::vector<int> none;
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, {0}},
        {{1, 1, 0, 1, 0, 0, 1}, {0, 1, 3, 6}},
        {{0, 0, 1}, {0, 2}},           // gun 0 is always owned; a short list owns no more
        {{1, 2, 1, -1, 1}, {0, 2, 4}}, // only 1 means owned
    };
    for (const Case& c : cases)
        EXPECT_EQ(changeGun::ownedGuns(&c.flags, 7), c.offered);
    EXPECT_EQ(changeGun::ownedGuns(nullptr, 7), std::vector<int>{0}) << "no record";
}

class GunButtons : public gun_test::GunScene {};

TEST_F(GunButtons, AClickShowsThatGunAloneLightsItsButtonAndRewritesTheCounter) {
    M1911& pistol = gun<M1911, M1911Loadbulls>("Glock-17");
    AK47& rifle = gun<AK47, AK74_M4_8loadBulls>("AK-74");
    nf::GameObject& row = object("ChangeGun", {0, -100, 0});
    // Kept inactive while it is wired, so that changeGun wakes at setActive(true) with its guns
    // and buttons already in place.
    row.setActive(false);
    auto& buttons = row.addComponent<changeGun>();
    // The order matters: the gun at an index belongs to the row's child at the same index, here 0
    // for the pistol and 1 for the rifle.
    buttons.guns = {&pistol.gameObject(), &rifle.gameObject()};
    std::vector<nf::GameObject*> highlights;
    for (const char* name : {"Gun 1", "Gun 2"}) {
        nf::GameObject& button = object(name, {0, -100, 0}, &row);
        button.addComponent<nf::Button>();
        highlights.push_back(&object("Highlight", {0, -100, 0}, &button));
    }
    row.setActive(true);
    frames60(1);
    EXPECT_EQ(buttons.gunShowingNow, 0);
    EXPECT_TRUE(pistol.gameObject().activeSelf());
    EXPECT_FALSE(rifle.gameObject().activeSelf());
    // Children count from zero, so child 1 is the button named "Gun 2".
    EXPECT_FALSE(row.transform().child(1)->gameObject().activeSelf()) << "gun 1 is not owned";
    EXPECT_EQ(counter(), "15 / 15");

    // click() is called directly on the hidden button, so the test needs no record of owned guns.
    row.transform().child(1)->gameObject().getComponent<nf::Button>()->click();
    EXPECT_EQ(buttons.gunShowingNow, 1);
    EXPECT_FALSE(pistol.gameObject().activeSelf());
    EXPECT_TRUE(rifle.gameObject().activeSelf());
    EXPECT_FALSE(highlights[0]->activeSelf());
    EXPECT_TRUE(highlights[1]->activeSelf());
    EXPECT_EQ(counter(), "30 / 30");

    // Only indices 0 and 1 have guns here, so 7 must leave the rifle showing.
    buttons.chagneGunButtons(7);
    EXPECT_EQ(buttons.gunShowingNow, 1) << "an index with no gun is ignored";
}

} // namespace
