/*
 * Drives the skins panel through a real engine scene and checks what reaches the preferences, the
 * buy buttons and the gun renderers. The fixture first makes nine materials and stores 100000
 * coins; `open()` then builds a fresh scene, and calling it twice in one test stands for the next
 * run, because the preferences outlive the scene. The tests read "skins" as one owned flag per
 * material and "gunMaterialsUse" as one material digit per gun.
 */
#include "lobby/ChangeGun.h"
#include "lobby/gunSkinsManager.h"
#include "platform/app/platform_setup.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace lobby_test {
namespace {

constexpr float kFrame = 0.02f; // [Units: s]

// The skins panel with its seven gun models (one renderer below each), the eight buy buttons
// with their labels and nine materials; `open()` makes it, as a scene load would.
class GunSkinsTest : public ::testing::Test {
protected:
    GunSkinsTest() {
        for (int i = 0; i < 9; ++i) {
            materials.push_back(std::make_shared<nf::Material>());
            materials.back()->name = "Skin" + std::to_string(i);
        }
        nf::preferences().setInt("coins", 100000);
    }
    gunSkinsManager& open() {
        nf::Scene& scene = engine.resetScene();
        nf::GameObject& holder = scene.createObject("Skins");
        // The panel begins at scale 0, so the first test's check for scale 1 proves that opening
        // it made the change.
        holder.transform().setLocalScale(nf::Vec3(0));
        scene.createObject("Stand").addComponent<ChangeGun>();
        // These hold raw pointers into the scene just replaced; without clearing, index 0 would
        // still name an object of the old one.
        guns.clear();
        buttons.clear();
        labels.clear();
        std::vector<nf::Ref<nf::GameObject>> gunRefs, buttonRefs;
        std::vector<nf::Ref<nf::Text>> labelRefs;
        for (int gun = 0; gun < 7; ++gun) {
            nf::GameObject& model = scene.createObject("Gun " + std::to_string(gun));
            nf::GameObject& part = scene.createObject("Part");
            part.transform().setParent(&model.transform());
            guns.push_back(&part.addComponent<nf::MeshRenderer>());
            gunRefs.emplace_back(&model);
        }
        for (int i = 0; i < 8; ++i) {
            nf::GameObject& button = scene.createObject("Buy " + std::to_string(i + 1));
            button.addComponent<nf::Button>();
            buttons.push_back(&button);
            buttonRefs.emplace_back(&button);
            labels.push_back(&scene.createObject("Price").addComponent<nf::Text>());
            labelRefs.emplace_back(labels.back());
        }
        // Editor-set fields are in place before the component is made, as a scene load does.
        scene.beginBatch();
        auto& skins = holder.addComponent<gunSkinsManager>();
        skins.guns = gunRefs;
        skins.skinsObjects = buttonRefs;
        skins.buyButtonText = labelRefs;
        skins.materialsSkins = materials;
        scene.endBatch();
        engine.frame(kFrame);
        return skins;
    }
    static std::string stored(const char* key) { return nf::preferences().getString(key); }
    const nf::Material* worn(int gun) const {
        return guns[static_cast<size_t>(gun)]->material.get();
    }

    // Declared ahead of the engine, so it is set up before the engine and destroyed after it.
    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    std::vector<std::shared_ptr<nf::Material>> materials;
    std::vector<nf::MeshRenderer*> guns;
    std::vector<nf::GameObject*> buttons;
    std::vector<nf::Text*> labels;
};

TEST_F(GunSkinsTest, AFirstRunOwnsThePlainFinishOnlyAndShowsEveryPrice) {
    gunSkinsManager& skins = open();
    EXPECT_EQ(stored("skins"), "100000000");
    EXPECT_EQ(stored("gunMaterialsUse"), "0000000");
    for (nf::GameObject* button : buttons)
        EXPECT_TRUE(button->activeSelf());
    // The index is the material, and button i sells material i + 1: labels[0] shows entry 1
    // (15000) and labels[3] shows entry 4 (10250).
    EXPECT_EQ(skins.skinsCost,
              (std::vector<int>{0, 15000, 25000, 5000, 10250, 7900, 20000, 16500, 18500, 0}));
    EXPECT_EQ(labels[0]->text, "15000.0") << "the C locale writes the plain number";
    EXPECT_EQ(labels[3]->text, "10250.0");
    EXPECT_EQ(skins.transform().localScale(), nf::Vec3(1));
}

TEST_F(GunSkinsTest, ABoughtSkinIsStoredAndItsButtonStaysHiddenInTheNextRun) {
    open();
    // Set after `open()`, so the purchase must go by the coins stored at the click, not by the
    // 100000 present when the panel opened.
    nf::preferences().setInt("coins", 5000);
    buttons[2]->getComponent<nf::Button>()->click(); // material 3, for exactly its price
    EXPECT_EQ(nf::preferences().getInt("coins"), 0);
    EXPECT_EQ(stored("skins"), "100100000");
    EXPECT_FALSE(buttons[2]->activeSelf());

    buttons[0]->getComponent<nf::Button>()->click(); // 15000 with no coins left
    EXPECT_EQ(stored("skins"), "100100000");
    EXPECT_TRUE(buttons[0]->activeSelf());

    // The buttons are new objects here, so the hidden one can only follow from the stored string.
    open();
    EXPECT_FALSE(buttons[2]->activeSelf()) << "an owned skin is not offered again";
    EXPECT_TRUE(buttons[0]->activeSelf());
}

TEST_F(GunSkinsTest, ChangeCyclesTheOwnedMaterialsOnTheStandsGunAndStoresTheChoice) {
    nf::preferences().setString("skins", "100100000");
    nf::preferences().setString("gunMaterialsUse", "0000000");
    gunSkinsManager& skins = open();
    engine.scene().findFirst<ChangeGun>()->numOfGun = 4;
    // Materials 0 and 3 are owned: the first change skips 1 and 2, the next passes over 4 to 8 and
    // wraps to 0.
    const int expected[] = {3, 0, 3, 0};
    for (int material : expected) {
        skins.changeSkinRunTime();
        EXPECT_EQ(skins.MaterialsIndx, material);
        EXPECT_EQ(worn(4), materials[static_cast<size_t>(material)].get());
    }
    // Four changes end on material 0, as the string began; a fifth leaves gun 4 on 3, so its digit
    // differs from the initial one.
    skins.changeSkinRunTime();
    EXPECT_EQ(stored("gunMaterialsUse"), "0000300");

    open();
    EXPECT_EQ(worn(4), materials[3].get()) << "the applied skin is painted at the next start";
    EXPECT_EQ(worn(0), materials[0].get());
}

TEST_F(GunSkinsTest, AShortOrDamagedAppliedStringPaintsOnlyWhatItCovers) {
    nf::preferences().setString("skins", "111111111");
    // Character 0 gives gun 0 material 2, character 1 is no digit, character 2 gives gun 2
    // material 5, and guns 3 to 6 have no character.
    nf::preferences().setString("gunMaterialsUse", "2x5");
    open();
    EXPECT_EQ(worn(0), materials[2].get());
    EXPECT_EQ(worn(1), nullptr) << "not a digit: the authored material stays";
    EXPECT_EQ(worn(2), materials[5].get());
    EXPECT_EQ(worn(3), nullptr);
}

} // namespace
} // namespace lobby_test
