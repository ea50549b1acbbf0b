#pragma once
// A small game scene for the enemy tests: flat ground 60 m each way (its navigation mesh built
// on first use), the player's body "thePlayer" with its controller and a sphere collider, the
// random navigation points, and builders for a soldier, a castle guard, a spider and a wolf
// with their parts as a scene file gives them. A fixed seed and a fresh data directory per test;
// every frame is one physics tick.
#include "enemies/AgentRandom.h"
#include "enemies/EnemyController.h"
#include "enemies/WolfScript.h"
#include "enemies/castleGarder.h"
#include "enemies/imSkeletonCollider.h"
#include "enemies/spiderScript.h"
#include "platform/animation/animator.h"
#include "platform/app/platform_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "player/Controllers.h"
#include "player/hud/coinsEffectWhenKillEnemy.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace enemy_test {

inline constexpr float kTick = 0.02f; // [Units: s] one frame, one physics tick
inline constexpr std::uint64_t kSeed = 5;
inline constexpr float kGroundHalf = 100; // [Units: m]

// An animation controller with the parameters the enemies set and one idle state.
inline std::shared_ptr<nf::AnimatorController> enemyAnimations() {
    auto controller = std::make_shared<nf::AnimatorController>();
    for (const char* name : {"runParameter", "toClose", "escape", "Die"})
        controller->parameters.push_back({name, nf::AnimatorParameterType::Int, 0});
    for (const char* name : {"atk", "die"})
        controller->parameters.push_back({name, nf::AnimatorParameterType::Bool, 0});
    controller->states.push_back({"Idle", nf::ProceduralClip{}});
    return controller;
}

class EnemyScene : public ::testing::Test {
protected:
    EnemyScene() {
        nf::random().seed(kSeed);
        EnemyController::numOfSkeltonInGame = 2;
        nav().cacheLargeMeshes = false;
        auto& ground = object("Ground", {0, -0.5f, 0}).addComponent<nf::BoxCollider>();
        ground.size = {2 * kGroundHalf, 1, 2 * kGroundHalf};
        // Kinematic: it stays where a test puts it, and its collider follows.
        body.addComponent<nf::Rigidbody>().isKinematic = true;
        body.addComponent<nf::SphereCollider>().radius = 0.5f;
        body.transform().setPosition({0, 1, 0});
    }

    nf::NavigationWorld& nav() { return engine.scene().system<nf::NavigationWorld>(); }
    nf::GameObject& object(const std::string& name, nf::Vec3 at, nf::GameObject* parent = nullptr) {
        nf::GameObject& o =
            engine.scene().createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setPosition(at);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kTick);
    }
    void runFor(float seconds) { frames(static_cast<int>(seconds / kTick + 0.5f)); }
    // The random points, made before any enemy starts (as the scene orders them).
    AgentRandom& points() {
        if (!points_)
            points_ = &object("AgentRandom", {0, 0, 0}).addComponent<AgentRandom>();
        return *points_;
    }

    // An enemy's root on the enemy layer, with its agent and animator.
    nf::GameObject& enemyRoot(const std::string& name, nf::Vec3 at) {
        points();
        nf::GameObject& root = object(name, at);
        root.layer = Enemy::kEnemyLayer;
        root.addComponent<nf::NavMeshAgent>();
        root.addComponent<nf::Animator>().controller = enemyAnimations();
        return root;
    }
    // The parts both armed enemies carry: rifle poses, fire point (aimed along the body's
    // forward at chest height), health bar, coin burst, four sounds, agent and animator.
    template <class Armed> Armed& armed(const std::string& name, nf::Vec3 at) {
        nf::GameObject& root = enemyRoot(name, at);
        Armed& enemy = root.addComponent<Armed>();
        enemy.gunAnimation = &object("Rifle", at, &root);
        enemy.gunShot = &object("Rifle Aimed", at, &root);
        enemy.firePointForRaycast = &object("Muzzle", at + nf::Vec3(0, 1, 0.6f), &root);
        enemy.muzzleFlash = &object("Flash", at, &root).template addComponent<nf::ParticleSystem>();
        enemy.healthImage = &object("Bar Fill", at, &root).template addComponent<nf::Image>();
        enemy.healthImage2 = &object("Bar Frame", at, &root).template addComponent<nf::Image>();
        nf::GameObject& coins = object("Coins", at, &root);
        coins.addComponent<coinsEffectWhenKillEnemy>();
        enemy.coinsUp = &coins;
        for (nf::Ref<nf::AudioSource>* source :
             {&enemy.runAudio, &enemy.blowAudio, &enemy.gunAudio, &enemy.forGunAudio})
            *source = &object("Sound", at, &root).template addComponent<nf::AudioSource>();
        return enemy;
    }
    template <class Animal> Animal& animal(const std::string& name, nf::Vec3 at) {
        nf::GameObject& root = enemyRoot(name, at);
        root.addComponent<nf::AudioSource>();
        return root.addComponent<Animal>();
    }

    // A hit-box under `enemy` as the scenes give it ("Hit Boxes/Body Box" on the enemy layer): a
    // box collider `size` [Units: m] tall and wide around its middle, `height` above the root,
    // passing damage to the enemy.
    nf::GameObject& hitBox(Enemy& enemy, nf::Vec3 size, float height) {
        nf::GameObject& boxes =
            object("Hit Boxes", enemy.transform().position(), &enemy.gameObject());
        nf::GameObject& box = object("Body Box", enemy.transform().position(), &boxes);
        boxes.layer = box.layer = Enemy::kEnemyLayer;
        box.transform().setLocalPosition({0, height, 0});
        box.addComponent<nf::BoxCollider>().size = size;
        box.addComponent<imSkeletonCollider>();
        return box;
    }

    // Puts an enemy at `at` facing +z, and the player `distance` away along `direction`
    // (degrees from the enemy's forward, about the vertical), after the enemy started.
    void place(nf::Component& enemy, nf::Vec3 at, float distance, float direction = 0) {
        enemy.transform().setPositionAndRotation(at, nf::kIdentityRotation);
        const float r = glm::radians(direction);
        body.transform().setPosition(at + distance * nf::Vec3(std::sin(r), 0, std::cos(r)));
    }
    // Damage the player took, while the shield (which takes damage first) lasts.
    float shieldLost() const { return Controllers::kFullBar - player.shieldBar; }
    static int kills() { return nf::preferences().getInt("allKills"); }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& body = engine.scene().createObject("thePlayer");
    Controllers& player = body.addComponent<Controllers>();

private:
    AgentRandom* points_ = nullptr;
};

} // namespace enemy_test
