// The shipped scenes hold the guns as the gun table has them, by gun index: the player's gun
// objects with their model, animators and shot sound, the gun buttons, the single-component
// controller's sounds, and the display stand, gun list and skins panel of the lobby and the shop.
// The scene generator keeps its own rows (scripts/scenegen/gun_table.py): this holds them to
// the game's.
#include "lobby/ChangeGun.h"
#include "lobby/SwitchGun.h"
#include "lobby/gunSkinsManager.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "player/Controllers.h"
#include "progress/gun_table.h"
#include "shipped_run.h"
#include "weapons/GunScriptNew.h"
#include "weapons/changeGun.h"
#include "weapons/registered_type.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using nf::test::kScenes;

// Loads a shipped scene into an engine of its own and turns both the scene's objects and the gun
// table into lists of names, so that a test compares them whole, in gun order.
class ShippedGuns : public nf::test::ShippedRun {
protected:
    void load(const char* file) { nf::loadSceneFile(engine.scene(), kScenes / file); }
    // Throws because gtest's ASSERT macros work only in functions returning void; the exception
    // fails the test just the same. It takes the first component found, and load() has to come
    // before it.
    template <class T> T& only() {
        T* found = engine.scene().findFirst<T>();
        if (!found)
            throw std::runtime_error("no component of that type in the scene");
        return *found;
    }
    // An empty reference keeps its place as "(none)", so the other names stay at their gun index
    // and a failure shows which slot is empty.
    static std::vector<std::string> namesOf(const std::vector<nf::Ref<nf::GameObject>>& objects) {
        std::vector<std::string> names;
        for (const auto& object : objects)
            names.push_back(object ? object->name : "(none)");
        return names;
    }
    static std::vector<std::string> tableObjectNames() {
        std::vector<std::string> names;
        for (const progress::GunDef& gun : progress::gunTable())
            names.emplace_back(gun.objectName);
        return names;
    }
    // Uses the registered names because the table names a gun's model and animators as strings.
    static std::set<std::string> typesOn(const nf::GameObject& object) {
        std::set<std::string> types;
        for (const auto& component : object.components())
            types.emplace(registeredTypeName(*component));
        return types;
    }

    // gtest builds a new fixture for each test, so no scene carries over from one test to the
    // next.
    nf::Engine engine{nf::platformSetup()};
};

TEST_F(ShippedGuns, ThePlayersGunsAreTheTablesRowsWithTheirModelAnimatorsAndShotSound) {
    load("world.json");
    const Controllers& player = only<Controllers>();
    // Fatal, since the loop below indexes gunsArray by the table's count and dereferences each
    // entry; equal lists ensure there is an entry for each row.
    ASSERT_EQ(namesOf(player.gunsArray), tableObjectNames());
    for (int gun = 0; gun < progress::gunCount(); ++gun) {
        const progress::GunDef& row = progress::gunDef(gun);
        SCOPED_TRACE(row.displayName);
        const nf::GameObject& object = *player.gunsArray[static_cast<size_t>(gun)];
        const std::set<std::string> types = typesOn(object);
        EXPECT_TRUE(types.contains(row.model));
        // An empty name in the row means the gun has no animator of that kind, and the check
        // passes without looking for one.
        for (const char* animator : {row.reloadAnimator, row.perShotAnimator})
            EXPECT_TRUE(!*animator || types.contains(animator)) << animator;
        const nf::Transform* sound = object.transform().find("Shot Sound");
        ASSERT_TRUE(sound);
        const nf::AudioSource* shot = sound->gameObject().getComponent<nf::AudioSource>();
        ASSERT_TRUE(shot && shot->clip);
        EXPECT_EQ(shot->clip->name(), row.shotClip);
    }
}

TEST_F(ShippedGuns, TheGunButtonsShowTheTablesGunsOneButtonEach) {
    load("world.json");
    const changeGun& buttons = only<changeGun>();
    EXPECT_EQ(namesOf(buttons.guns), tableObjectNames());
    // The names above cover only the component's own list; this count also catches a button too
    // many or too few under it.
    EXPECT_EQ(buttons.transform().childCount(), progress::gunCount());
    // Compares the objects themselves: the buttons must switch the very gun the player holds, not
    // another of the same name.
    EXPECT_EQ(buttons.guns.front(), only<Controllers>().gunsArray.front());
}

TEST_F(ShippedGuns, TheGunControllersShotSoundsAreThoseOfTheFirstSixGuns) {
    load("world.json");
    // Kept switched off beside the guns: findFirst would not see it.
    const nf::GameObject* holder = engine.scene().findPath("thePlayer/Main Camera/Gun Controller");
    ASSERT_TRUE(holder && holder->getComponent<GunScriptNew>());
    const GunScriptNew& controller = *holder->getComponent<GunScriptNew>();
    // The order here is the gun index, so the field at position 1, AK74, must be the sound of
    // gunDef(1). A new entry has to go at its gun's index.
    const nf::Ref<nf::AudioSource> sounds[] = {controller.M1911,       controller.AK74,
                                               controller.Bennelli_M4, controller.M4_8,
                                               controller.M249,        controller.Uzi};
    for (size_t gun = 0; gun < std::size(sounds); ++gun) {
        ASSERT_TRUE(sounds[gun]) << "gun " << gun;
        // The sound is tied to its gun by the object it hangs under, so a field wired to another
        // gun's sound fails even if that sound exists.
        EXPECT_EQ(sounds[gun]->transform().parent()->gameObject().name,
                  progress::gunDef(static_cast<int>(gun)).objectName);
    }
}

TEST_F(ShippedGuns, TheStandTheGunListAndTheSkinsPanelHoldEveryGunInOrder) {
    for (const char* scene : {"lobby.json", "shop.json"}) {
        SCOPED_TRACE(scene);
        // Each menu scene gets a fresh engine, so that findFirst cannot return a component left
        // from the scene before.
        nf::Engine menu{nf::platformSetup()};
        nf::loadSceneFile(menu.scene(), kScenes / scene);
        const ChangeGun* stand = menu.scene().findFirst<ChangeGun>();
        ASSERT_TRUE(stand);
        EXPECT_EQ(namesOf(stand->gunsArray), tableObjectNames());
        const SwitchGun* list = menu.scene().findFirst<SwitchGun>();
        ASSERT_TRUE(list && list->content);
        // Each child of the content counts as one gun's entry, so a stray child fails here. It is
        // fatal because the loop below asks for children by gun index.
        ASSERT_EQ(list->content->transform().childCount(), progress::gunCount());
        for (int gun = 0; gun < progress::gunCount(); ++gun)
            EXPECT_TRUE(list->content->transform().child(gun)->find("UTxt")) << "gun " << gun;
        // The panel is checked only in a scene where one is found; a scene without it passes.
        if (const gunSkinsManager* skins = menu.scene().findFirst<gunSkinsManager>()) {
            EXPECT_EQ(namesOf(skins->guns), tableObjectNames());
        }
    }
}

} // namespace
