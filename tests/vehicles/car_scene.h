#pragma once
// The cars of a game scene, built in code: flat ground, the player's body "thePlayer" with its
// player controller, rigid body and first-person camera with the listener, two on-foot controls,
// the car controls, the minimap camera, the enter-car button, and cars made by addCar(): each a
// 1200 kg CarController on four wheels with its motor sound, CarUserControl, camera (with a
// listener), update
// object "Driving" and crash sound, wired as the world scene wires them. Every test gets a fresh
// data directory (the player controller writes its first save record).
#include "enemies/Enemy.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_audio.h"
#include "platform/vehicle/car_controller.h"
#include "player/Controllers.h"
#include "player/camera/MiniMapCamera.h"
#include "vehicles/CarUserControl.h"
#include "vehicles/EnterCarButton.h"
#include "vehicles/carUpdateScript.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace car_scene_test {

inline constexpr float kTick = 0.02f; // [Units: s] one frame and one physics tick

// An enemy that only remembers the damage it took.
class DummyEnemy : public Enemy {
public:
    DummyEnemy() : Enemy(EnemyKind::Soldier) {}
    bool dying() const override { return false; }
    void TakeDamage(float damage) override { taken.push_back(damage); }
    std::vector<float> taken;
};

struct Car {
    nf::GameObject* root;
    CarUserControl* control;
    nf::CarController* controller;
    nf::CarAudio* motor;
    nf::GameObject* camera;
    carUpdateScript* driving;
    nf::AudioSource* crash;
};

class CarSceneTest : public ::testing::Test {
protected:
    CarSceneTest() {
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<nf::BoxCollider>().size = {400, 1, 400};
        auto& body = player.addComponent<nf::Rigidbody>();
        body.mass = 2.5f;
        player.addComponent<nf::SphereCollider>().radius = 0.5f;
        mainCamera.transform().setLocalPosition({0, 0.6f, 0});
        mainCamera.gameObject().addComponent<nf::AudioListener>();
        minimap.player = &player;
        enterButton.thePlayer = &player;
    }

    // A car at `position` (metres), listed in the enter-car button after the earlier ones.
    Car addCar(const std::string& name, nf::Vec3 position) {
        nf::GameObject& root = object(name);
        root.transform().setPosition(position);
        auto& hull = root.addComponent<nf::BoxCollider>();
        hull.size = {1.8f, 0.6f, 4};
        hull.center = {0, 0.3f, 0};
        root.addComponent<nf::Rigidbody>().mass = 1200;
        auto& controller = root.addComponent<nf::CarController>();
        nf::Ref<nf::GameObject>* slots[] = {&controller.wheelFrontLeft, &controller.wheelFrontRight,
                                            &controller.wheelRearLeft, &controller.wheelRearRight};
        const nf::Vec3 places[] = {
            {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            nf::GameObject& wheel = object("Wheel", &root);
            wheel.transform().setLocalPosition(places[i]);
            *slots[i] = &wheel;
        }
        root.addComponent<nf::AudioSource>().clip = tone();
        auto& motor = root.addComponent<nf::CarAudio>();
        nf::GameObject& camera = object("Car Camera", &root);
        camera.addComponent<nf::Camera>();
        camera.addComponent<nf::AudioListener>();
        nf::GameObject& driving = object("Driving", &root);
        auto& update = driving.addComponent<carUpdateScript>();
        update.m_Car = &controller;
        update.speedometer = &speedometer;
        auto& crash = object("Crash Sound", &root).addComponent<nf::AudioSource>();
        crash.clip = tone();
        crash.playOnAwake = false;

        // The references are set before the component wakes, as a scene file sets them.
        root.setActive(false);
        auto& control = root.addComponent<CarUserControl>();
        control.thePlayer = &player;
        control.mainObjectsCanvas = {&moveStick, &fireButton};
        control.carCanvas = &carCanvas;
        control.mainCamera = &mainCamera;
        control.carCamera = &camera;
        control.playerRigidBody = player.getComponent<nf::Rigidbody>();
        control.carCrashEnemy = &crash;
        control.carupdateScript = &driving;
        control.carAudio = &motor;
        root.setActive(true);
        enterButton.allCarInGame.emplace_back(&control);
        return {&root, &control, &controller, &motor, &camera, &update, &crash};
    }

    // An enemy the size of a soldier standing `ahead` metres in front of a car at the origin,
    // with a body of `mass` kg: kinematic, as a navigation agent carries it, or free.
    DummyEnemy& enemyAhead(float ahead, float mass, bool kinematic) {
        nf::GameObject& soldier = object("Soldier");
        soldier.transform().setPosition({0, 0.9f, ahead});
        soldier.addComponent<nf::BoxCollider>().size = {0.6f, 1.8f, 0.6f};
        auto& body = soldier.addComponent<nf::Rigidbody>();
        body.mass = mass;
        body.isKinematic = kinematic;
        return soldier.addComponent<DummyEnemy>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kTick);
    }
    nf::GameObject& object(const std::string& name, nf::GameObject* parent = nullptr) {
        return engine.scene().createObject(name, parent ? &parent->transform() : nullptr);
    }
    nf::Rigidbody& playerBody() { return *player.getComponent<nf::Rigidbody>(); }
    static std::shared_ptr<nf::AudioClip> tone() {
        return std::make_shared<nf::AudioClip>("tone", 1, std::vector<float>(44100, 0.f));
    }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& ground = object("Ground");
    nf::GameObject& player = object("thePlayer");
    Controllers& playerController = player.addComponent<Controllers>();
    nf::Camera& mainCamera = object("Main Camera", &player).addComponent<nf::Camera>();
    nf::GameObject& moveStick = object("MoveStick");
    nf::GameObject& fireButton = object("FireButton");
    nf::GameObject& carCanvas = object("CarCanvas");
    nf::Text& speedometer = object("Speedometer", &carCanvas).addComponent<nf::Text>();
    MiniMapCamera& minimap = object("MiniMap Camera").addComponent<MiniMapCamera>();
    EnterCarButton& enterButton = object("EnterCarButton").addComponent<EnterCarButton>();
};

} // namespace car_scene_test
