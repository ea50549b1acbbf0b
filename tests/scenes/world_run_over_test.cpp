// Enemies of the shipped world run over by the silver car beside the start: the player gets in
// and drives north at full throttle, and an enemy is put in the car's lane ahead of it.
#include "enemies/Enemy.h"
#include "enemies/EnemyController.h"
#include "enemies/WolfScript.h"
#include "enemies/spiderScript.h"
#include "platform/app/platform_setup.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/vehicle/car_controller.h"
#include "player/Controllers.h"
#include "shipped_run.h"
#include "vehicles/CarUserControl.h"
#include "vehicles/carUpdateScript.h"

#include <gtest/gtest.h>

namespace {

using WorldRunOver = nf::test::ShippedRun;

constexpr float kFrame = 1.0f / 60; // [Units: s]

// The world with the player driving the silver car; the player is kept alive, so that the game
// runs on whatever the enemies do.
class Ride {
public:
    explicit Ride(nf::Engine& engine) : engine_(engine) {
        nf::loadSceneFile(engine.scene(), nf::test::kScenes / "world.json");
        nf::random().seed(1);
        engine.frame(kFrame);
        player_ = engine.scene().findFirst<Controllers>();
        car_ = engine.scene().find("Car Silver");
        // Beside the car, held there by the player's position hold.
        const nf::Vec3 beside = car_->transform().position() + nf::Vec3(2, 1, 0);
        player_->transform().setPosition(beside);
        player_->saveTransform = beside;
        frames(1);
        CarUserControl* control = car_->getComponent<CarUserControl>();
        control->enterCarButton();
        driving_ = control->carupdateScript->getComponent<carUpdateScript>();
        driving_->v = 1;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.frame(kFrame);
            player_->healthBar = player_->shieldBar = Controllers::kFullBar;
        }
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    // [Units: km/h]
    float speed() const { return driving_->m_Car->carSpeed; }
    // Puts `enemy` `metres` ahead of the car, in its lane.
    void putAhead(Enemy& enemy, float metres) {
        const nf::Transform& car = car_->transform();
        enemy.transform().setPosition(car.position() + car.forward() * metres);
    }
    // Frames until `enemy` was knocked down (its body let go), at most `limit`; false when it
    // never was.
    bool driveInto(const Enemy& enemy, int limit = 120) {
        for (int i = 0; i < limit && !knockedDown(enemy); ++i)
            frames(1);
        return knockedDown(enemy);
    }
    static bool knockedDown(const Enemy& enemy) {
        return !enemy.getComponent<nf::Rigidbody>()->isKinematic;
    }

private:
    nf::Engine& engine_;
    Controllers* player_ = nullptr;
    nf::GameObject* car_ = nullptr;
    carUpdateScript* driving_ = nullptr;
};

TEST_F(WorldRunOver, TheCarKeepsMostOfItsSpeedThroughASoldierItKnocksDown) {
    nf::Engine engine{nf::platformSetup()};
    Ride ride(engine);
    ride.seconds(4);
    EnemyController* soldier = engine.scene().findFirst<EnemyController>();
    ride.putAhead(*soldier, 12);
    float before = ride.speed(); // [Units: km/h] in the last frame before the hit
    for (int i = 0; i < 120 && !Ride::knockedDown(*soldier); ++i) {
        before = ride.speed();
        ride.frames(1);
    }
    ASSERT_TRUE(Ride::knockedDown(*soldier)) << "the car never reached the soldier";
    ASSERT_GT(before, 50);
    ride.seconds(0.3f);
    EXPECT_GT(ride.speed(), before * 0.8f) << "from " << before << " km/h";
}

// Each kind in a world of its own: the kill, a second later its copy, and where the copy is
// 10 and 30 s later.
template <class Animal> void aKillByTheCarIsReplacedByOneThatWalks() {
    nf::Engine engine{nf::platformSetup()};
    Ride ride(engine);
    ride.seconds(5.5f); // faster than any wolf's health
    Animal* animal = engine.scene().findFirst<Animal>();
    const std::string copyName = animal->gameObject().name + "(Clone)";
    ride.putAhead(*animal, 15);
    ASSERT_TRUE(ride.driveInto(*animal)) << "the car never reached the animal";
    ride.seconds(MeleeAnimal::kDeathLength + 0.1f);
    nf::GameObject* copy = engine.scene().find(copyName);
    ASSERT_NE(copy, nullptr) << "killed and replaced";
    EXPECT_TRUE(copy->getComponent<nf::Rigidbody>()->isKinematic);
    EXPECT_TRUE(copy->getComponent<nf::NavMeshAgent>()->enabled());
    ride.seconds(10);
    const nf::Vec3 at10 = copy->transform().position();
    ride.seconds(20);
    EXPECT_GT(glm::distance(copy->transform().position(), at10), 5) << "it roams";
}

TEST_F(WorldRunOver, ASpiderOrAWolfTheCarKillsIsReplacedByOneThatWalks) {
    {
        SCOPED_TRACE("spider");
        aKillByTheCarIsReplacedByOneThatWalks<spiderScript>();
    }
    {
        SCOPED_TRACE("wolf");
        aKillByTheCarIsReplacedByOneThatWalks<WolfScript>();
    }
}

} // namespace
