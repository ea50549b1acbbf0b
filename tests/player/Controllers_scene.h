#pragma once
// A game scene around a player controller, built in code for the player tests: the body
// "thePlayer" with its controller, seven guns (each with a renderer and a child renderer, all
// inactive, as a scene places them), five skin materials, the death menu, both bars, the HUD
// counters, the streak and level banners, the minimap camera, the camera rig, the background and
// jump sounds, and the movement stick and look area (switched off: tests set their values, as a
// finger would). Every test gets a fresh, empty
// data directory and a fixed random seed; startGame() runs the first frame, where all start.
#include "persistence/save_system.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/health_bar.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"
#include "player/camera/MiniMapCamera.h"
#include "player/controls/Joystick.h"
#include "player/controls/TouchField.h"
#include "player/hud/CounterCanvas.h"
#include "player/hud/levelUp.h"
#include "player/hud/strike.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace player_scene_test {

inline constexpr float kFrame = 0.02f; // [Units: s]
inline constexpr int kGuns = 7;
inline constexpr int kSkins = 5;
inline constexpr std::uint64_t kSeed = 11;

class PlayerSceneTest : public ::testing::Test {
protected:
    PlayerSceneTest() {
        nf::random().seed(kSeed);
        counters.coinsCounter = &coinsText;
        counters.skullCounter = &killsText;
        streak.pannel = &streakBanner;
        streak.strikeCountTxt = &streakText;
        level.pannel = &levelBanner;
        minimap.player = &body;
        player.cameraRotation = &cameraRig;
        player.backGroundAudio = &backgroundMusic;
        player.jumpAudio = &jumpSound;
        for (nf::AudioSource* sound : {&backgroundMusic, &jumpSound})
            sound->clip =
                std::make_shared<nf::AudioClip>("tone", 1, std::vector<float>(44100, 0.f));
        moveStick.setEnabled(false);
        lookArea.setEnabled(false);
        player.dieManu = &dieMenu;
        player.healthBar00 = &healthWidget;
        player.shieldBar01 = &shieldWidget;
        for (int s = 0; s < kSkins; ++s) {
            auto skin = std::make_shared<nf::Material>();
            skin->name = "skin" + std::to_string(s);
            player.materialsSkins.push_back(skin);
        }
        for (int g = 0; g < kGuns; ++g) {
            nf::GameObject& gun = object("Gun" + std::to_string(g), &body);
            gunRenderers.push_back(&withRenderer(gun));
            barrelRenderers.push_back(&withRenderer(object("Barrel", &gun)));
            gun.setActive(false);
            guns.push_back(&gun);
            player.gunsArray.emplace_back(&gun);
        }
    }

    void startGame() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    nf::GameObject& object(const std::string& name, nf::GameObject* parent = nullptr) {
        return engine.scene().createObject(name, parent ? &parent->transform() : nullptr);
    }
    // The save file's record; fails the test when there is none.
    PlayerDATA savedRecord() {
        auto record = saveSystem::loadPlayer();
        if (!record)
            ADD_FAILURE() << "no save record";
        return record.value_or(PlayerDATA(0, nullptr, 0, 0, 0, 0));
    }
    static nf::Preferences& prefs() { return nf::preferences(); }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& body = object("thePlayer");
    Controllers& player = body.addComponent<Controllers>();
    nf::Text& coinsText = object("CoinsCounter").addComponent<nf::Text>();
    nf::Text& killsText = object("SkullCounter").addComponent<nf::Text>();
    CounterCanvas& counters = object("HUD").addComponent<CounterCanvas>();
    nf::GameObject& streakBanner = object("StreakBanner");
    nf::Text& streakText = object("StreakCount").addComponent<nf::Text>();
    strike& streak = object("Streak").addComponent<strike>();
    nf::GameObject& levelBanner = object("LevelUpBanner");
    levelUp& level = object("LevelUp").addComponent<levelUp>();
    nf::GameObject& dieMenu = object("DieMenu");
    nf::HealthBar& healthWidget = object("HealthBar").addComponent<nf::HealthBar>();
    nf::HealthBar& shieldWidget = object("ShieldBar").addComponent<nf::HealthBar>();
    MiniMapCamera& minimap = object("MiniMapCamera").addComponent<MiniMapCamera>();
    nf::GameObject& cameraRig = object("CameraRig");
    Joystick& moveStick = object("MoveStick").addComponent<Joystick>();
    TouchField& lookArea = object("LookArea").addComponent<TouchField>();
    nf::AudioSource& backgroundMusic = object("Music").addComponent<nf::AudioSource>();
    nf::AudioSource& jumpSound = object("JumpSound").addComponent<nf::AudioSource>();
    std::vector<nf::GameObject*> guns;
    std::vector<nf::MeshRenderer*> gunRenderers;    // on each gun object itself
    std::vector<nf::MeshRenderer*> barrelRenderers; // on each gun's child
    // What every gun renderer draws with before skins are painted.
    std::shared_ptr<nf::Material> factoryFinish = std::make_shared<nf::Material>();

private:
    nf::MeshRenderer& withRenderer(nf::GameObject& at) {
        auto& renderer = at.addComponent<nf::MeshRenderer>();
        renderer.material = factoryFinish;
        return renderer;
    }
};

} // namespace player_scene_test
