/*
 * Builds a small player world from JSON text, runs one frame, and looks at what the loader and the
 * components' starts left behind. Types, fields and object paths are plain strings in that text,
 * so the compiler can't tell when one stops matching the C++ side; this test can. Some expected
 * values stand in the text and must arrive unchanged. Others appear nowhere in it and come from
 * code that ran during the load or the frame.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/reflect/scene_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/health_bar.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"
#include "player/camera/CameraShake.h"
#include "player/camera/MiniMapCamera.h"
#include "player/camera/MouseMiniMapRotation.h"
#include "player/hud/SimpleCollectibleScript.h"
#include "player/hud/coinsEffectWhenKillEnemy.h"
#include "player/hud/collectiblesController.h"
#include "player/hud/levelUp.h"
#include "player/hud/strike.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every component of the player's world placed and wired by a scene file, by the field names a
// scene author writes.
const char* const kWorld = R"({
  "assets": { "materials": { "SkinPlain": {}, "SkinCamo": { "texture": "camo" } } },
  "objects": [
    { "name": "thePlayer", "components": [
        { "type": "Controllers", "cameraRotation": "CameraRig", "dieManu": "HUD/DieMenu",
          "healthBar": 90, "shieldBar": 50, "SAVEMAXhealth": 100,
          "gunsArray": ["thePlayer/Glock", "thePlayer/AK"],
          "healthBar00": "HUD/HealthBar", "shieldBar01": "HUD/ShieldBar",
          "backGroundAudio": "Music", "jumpAudio": "JumpSound",
          "materialsSkins": ["SkinPlain", "SkinCamo"] } ],
      "children": [
        { "name": "Glock", "active": false, "components": [{ "type": "MeshRenderer" }] },
        { "name": "AK", "active": false, "components": [{ "type": "MeshRenderer" }] } ] },
    { "name": "CameraRig", "children": [
        { "name": "Camera", "components": [
            { "type": "CameraShake", "shakeCount": 0.2, "shakeAmount": 0.7 } ] } ] },
    { "name": "Music", "components": [{ "type": "AudioSource" }] },
    { "name": "JumpSound", "components": [{ "type": "AudioSource" }] },
    { "name": "HUD", "components": [
        { "type": "CounterCanvas", "coinsCounter": "HUD/Coins", "skullCounter": "HUD/Kills" } ],
      "children": [
        { "name": "Coins", "components": [{ "type": "Text" }] },
        { "name": "Kills", "components": [{ "type": "Text" }] },
        { "name": "HealthBar", "components": [{ "type": "HealthBar" }] },
        { "name": "ShieldBar", "components": [{ "type": "HealthBar" }] },
        { "name": "DieMenu", "children": [
            { "name": "KillCount", "components": [
                { "type": "Text" },
                { "type": "RecordKillings", "recordKillingsText": "HUD/DieMenu/KillCount" } ] } ] },
        { "name": "Streak", "components": [
            { "type": "strike", "pannel": "HUD/Streak/Banner",
              "strikeCountTxt": "HUD/Streak/Banner/Count" } ],
          "children": [{ "name": "Banner", "children": [
              { "name": "Count", "components": [{ "type": "Text" }] } ] }] },
        { "name": "LevelUp", "components": [{ "type": "levelUp", "pannel": "HUD/LevelUp/Banner" }],
          "children": [{ "name": "Banner" }] },
        { "name": "ShopMoney", "components": [
            { "type": "Text" }, { "type": "textByMoney", "moneyTextCount": "HUD/ShopMoney" } ] } ] },
    { "name": "MiniMapCamera", "components": [{ "type": "MiniMapCamera", "player": "thePlayer" }],
      "children": [{ "name": "Arrow", "components": [
          { "type": "MouseMiniMapRotation", "cameraRotation": "CameraRig" } ] }] },
    { "name": "Collectibles", "components": [
        { "type": "collectiblesController", "health": "HealthPack", "shield": "ShieldPack",
          "coins": "CoinPack" } ] },
    { "name": "HealthPack", "components": [
        { "type": "SimpleCollectibleScript", "collectEffect": "Sparkle", "whatIsIt": 1 } ] },
    { "name": "ShieldPack", "components": [
        { "type": "SimpleCollectibleScript", "collectEffect": "Sparkle", "whatIsIt": 0 } ] },
    { "name": "CoinPack", "components": [
        { "type": "SimpleCollectibleScript", "collectEffect": "Sparkle", "whatIsIt": 2 } ] },
    { "name": "Sparkle", "active": false, "components": [{ "type": "ParticleSystem" }] },
    { "name": "CoinBurst", "components": [
        { "type": "coinsEffectWhenKillEnemy", "explose": "Sparkle", "d": false } ] },
    { "name": "HealingSpring", "components": [{ "type": "fullLife" }] }
  ]
})";

// This world has two guns and two skins, against seven and five in the scene built in code, so the
// start has to cope with shorter lists.
TEST(PlayerSceneFileTest, EveryPlayerComponentIsPlacedAndWiredByName) {
    // Declared before the engine so that the start finds no earlier save; destruction runs in
    // reverse, so the directory also outlives the engine.
    nf::test::ScopedDataDir dataDir;
    nf::random().seed(4);
    nf::Engine engine{nf::platformSetup()};
    // nlohmann throws on malformed text, so a typo in kWorld fails the test here, before any
    // expectation runs.
    nf::loadSceneJson(engine.scene(), nlohmann::json::parse(kWorld), "world.json");
    // The starts run in this frame. Without it the guns, bars, counters and clones below would
    // still be as the text placed them.
    engine.frame(0.02f);

    auto* player = nf::findFirst<Controllers>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->cameraRotation.get(), nf::find("CameraRig"));
    // 90 rather than the maximum of 100, so a start that refilled health would show.
    EXPECT_EQ(player->healthBar, 90);
    EXPECT_EQ(player->shieldBar, 50);
    // Fatal on a wrong size, because the next line indexes the list.
    ASSERT_EQ(player->gunsArray.size(), 2u);
    // The text marks both guns inactive, and with no save the gun in use is 0, so it was the start
    // that switched this one on.
    EXPECT_TRUE(player->gunsArray[0]->activeSelf()) << "gun 0 is shown at start";
    ASSERT_EQ(player->materialsSkins.size(), 2u);
    EXPECT_EQ(player->materialsSkins[1]->name, "SkinCamo");
    EXPECT_NE(player->healthBar00.get(), nullptr);
    // The bar widgets have no values of their own in the text; 90 and 50 reach them from the
    // player's fields.
    EXPECT_EQ(player->healthBar00->current(), 90);
    EXPECT_EQ(player->shieldBar01->current(), 50);
    EXPECT_NE(player->backGroundAudio.get(), nullptr);
    EXPECT_NE(player->jumpAudio.get(), nullptr);
    // The menu is active in the text, so hiding it is the start's work.
    EXPECT_FALSE(player->dieManu->activeSelf());
    // This reference and the next three are not wired in the text; the player looks them up
    // itself.
    EXPECT_NE(player->strike.get(), nullptr) << "found by type";
    EXPECT_NE(player->levelUp.get(), nullptr);
    EXPECT_NE(player->counterCanvas.get(), nullptr);
    EXPECT_NE(player->miniMap.get(), nullptr);
    for (const char* counter : {"HUD/Coins", "HUD/Kills"})
        EXPECT_EQ(engine.scene().findPath(counter)->getComponent<nf::Text>()->text, "0") << counter;

    // Exact comparison holds because the parsed double 0.2 narrows to the same float as the
    // literal.
    EXPECT_EQ(nf::findFirst<CameraShake>()->shakeCount, 0.2f);
    // The player stands at the origin, so the map camera's height here is its bare offset, 48.
    EXPECT_EQ(nf::findFirst<MiniMapCamera>()->transform().position(), nf::Vec3(0, 48, 0));
    EXPECT_NE(nf::findFirst<MouseMiniMapRotation>()->cameraRotation.get(), nullptr);
    auto* spawner = nf::findFirst<collectiblesController>();
    // The text gives no count; 5 is what the spawner itself arrives at.
    EXPECT_EQ(spawner->coinsInGame, 5);
    // The named packs serve as templates: they are hidden, and copies with "(Clone)" in their
    // names take their place.
    EXPECT_FALSE(spawner->health->activeSelf());
    EXPECT_NE(nf::find("HealthPack(Clone)"), nullptr);
    // The text writes the kind as the number 1, which must match the enumerator and survive the
    // copying.
    EXPECT_EQ(nf::find("HealthPack(Clone)")->getComponent<SimpleCollectibleScript>()->whatIsIt,
              SimpleCollectibleScript::Health);
    EXPECT_NE(
        nf::find("ShieldPack(Clone)")->getComponent<SimpleCollectibleScript>()->collectEffect.get(),
        nullptr);
    // The object exists in the text but is inactive by now, and find does not return inactive
    // objects.
    EXPECT_EQ(nf::find("CoinBurst"), nullptr) << "the coin burst point hides until a death";
}

} // namespace
