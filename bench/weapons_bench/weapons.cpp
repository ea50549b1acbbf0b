// The guns' work per frame and per physics tick, beside the bare Bullet ray casts it is made of:
// crosshair aiming and firing over a crowd of 200 enemies (two rays a frame: the crosshair's and
// the shot's), and a tick of 100 bullets, 50 pellets and 10 rockets in flight (one ray for each
// bullet and pellet, two for each rocket: look-ahead and ground).
#include "platform/app/platform_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/Controllers.h"
#include "player/controls/shotButton.h"
#include "projectiles/BulletScript.h"
#include "projectiles/dynamicCrosshair.h"
#include "projectiles/gunBulletsCounter.h"
#include "projectiles/recoilGun.h"
#include "projectiles/rocketScript.h"
#include "weapons/AK47.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCrowd = 200;
constexpr float kCrowdRadius = 40; // [Units: m] the enemies stand in a ring round the player
constexpr int kBullets = 100 + 50; // bullets and pellets both carry the impact ray
constexpr int kRockets = 10;
constexpr nf::Vec3 kEye{0, 1.6f, 0};

// The player with camera and view recoil, the HUD parts the guns find, ground, and a ring of
// enemy-layer boxes; a rifle in hand that may fire on every frame.
struct GunWorld {
    GunWorld() {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("nf-weapons-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        nf::setDataDirectory(dir);
        nf::Scene& scene = engine.scene();
        scene.createObject("Ground").addComponent<nf::BoxCollider>().size = {400, 1, 400};
        scene.find("Ground")->transform().setPosition({0, -0.5f, 0});
        nf::GameObject& body = scene.createObject("thePlayer");
        body.addComponent<nf::Rigidbody>().isKinematic = true;
        body.addComponent<Controllers>();
        body.addComponent<recoilGun>();
        camera = &scene.createObject("Main Camera", &body.transform()).addComponent<nf::Camera>();
        camera->transform().setPosition(kEye);
        scene.createObject("FireButton").addComponent<shotButton>();
        nf::GameObject& cross = scene.createObject("Crosshair");
        cross.addComponent<nf::Image>();
        crosshair = &cross.addComponent<dynamicCrosshair>();
        nf::GameObject& counter = scene.createObject("Counter");
        counter.addComponent<nf::Text>();
        counter.addComponent<gunBulletsCounter>();
        for (int i = 0; i < kCrowd; ++i) {
            const float a = 2 * 3.14159265f * static_cast<float>(i) / kCrowd;
            nf::GameObject& enemy = scene.createObject("Enemy");
            enemy.layer = 10;
            enemy.transform().setPosition(
                {kCrowdRadius * std::sin(a), 1, kCrowdRadius * std::cos(a)});
            enemy.addComponent<nf::BoxCollider>().size = {0.6f, 2, 0.6f};
            targets.push_back(enemy.transform().position());
        }
        nf::GameObject& gunObject = scene.createObject("AK-74", &camera->transform());
        gunObject.addComponent<recoilGun>();
        gun = &gunObject.addComponent<AK47>();
        engine.frame(1.0f / 60);
        gun->SAVEdifferenceBetweenBulls = 0; // fire on every aimed frame
    }
    void aimAt(int i) {
        const nf::Vec3 to = targets[static_cast<size_t>(i % kCrowd)] - kEye;
        camera->transform().setRotation(nf::lookRotation(to));
    }
    btDiscreteDynamicsWorld& bullet() { return engine.scene().system<nf::PhysicsWorld>().bullet(); }

    nf::Engine engine{nf::platformSetup()};
    nf::Camera* camera = nullptr;
    dynamicCrosshair* crosshair = nullptr;
    AK47* gun = nullptr;
    std::vector<nf::Vec3> targets;
};

bool rawRay(btDiscreteDynamicsWorld& world, nf::Vec3 from, nf::Vec3 direction, float length) {
    const btVector3 a = nf::toBt(from);
    const btVector3 b = nf::toBt(from + direction * length);
    btCollisionWorld::ClosestRayResultCallback callback(a, b);
    world.rayTest(a, b, callback);
    benchmark::DoNotOptimize(callback.m_hitPointWorld);
    return callback.hasHit();
}

void BM_AimFrame(benchmark::State& state) {
    GunWorld world;
    int i = 0;
    for (auto _ : state) {
        world.aimAt(i++);
        world.gun->bulletsCount = world.gun->SAVEnumOfBulls;
        world.gun->differenceBetweenBullsForCrosshear = 0;
        world.crosshair->update();
    }
    state.counters["shots/frame"] =
        static_cast<double>(world.gun->shotsFired) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AimFrame);

void BM_RawAimFrame(benchmark::State& state) {
    GunWorld world;
    btDiscreteDynamicsWorld& bullet = world.bullet();
    int i = 0;
    for (auto _ : state) {
        world.aimAt(i++);
        const nf::Vec3 from = world.camera->transform().position();
        const nf::Vec3 ahead = world.camera->transform().forward();
        benchmark::DoNotOptimize(rawRay(bullet, from, ahead, 1e6f));
        benchmark::DoNotOptimize(rawRay(bullet, from, ahead, 70));
    }
}
BENCHMARK(BM_RawAimFrame);

// The projectiles in flight: bullets and pellets over the crowd, rockets standing still in the
// air (speed 0, endless lifetime) so that every tick casts both of their rays.
struct Shots {
    explicit Shots(GunWorld& world) {
        nf::Scene& scene = world.engine.scene();
        for (int i = 0; i < kBullets; ++i) {
            nf::GameObject& shot = scene.createObject("Bullet");
            shot.transform().setPosition(kEye);
            shot.transform().setRotation(
                nf::lookRotation(world.targets[static_cast<size_t>(i)] - kEye));
            bullets.push_back(&shot.addComponent<BulletScript>());
        }
        for (int i = 0; i < kRockets; ++i) {
            nf::GameObject& rocket = scene.createObject("rocketForShot");
            rocket.transform().setPosition({static_cast<float>(i) * 3, 3, 10});
            auto& script = rocket.addComponent<rocketScript>();
            script.ExplosionPoint = &scene.createObject("Explosion Point", &rocket.transform());
            script.speedOfRocket = 0;
            script.timeRocket = 1e9f;
            rockets.push_back(&script);
        }
        // No frame runs: a bullet that hits removes itself at the frame's end, and each pass
        // here is to find the same bullets in flight.
    }
    std::vector<BulletScript*> bullets;
    std::vector<rocketScript*> rockets;
};

void BM_ShotsTick(benchmark::State& state) {
    GunWorld world;
    Shots shots(world);
    for (auto _ : state) {
        for (BulletScript* bullet : shots.bullets)
            bullet->update();
        for (rocketScript* rocket : shots.rockets)
            rocket->fixedUpdate();
    }
}
BENCHMARK(BM_ShotsTick);

void BM_RawShotsTick(benchmark::State& state) {
    GunWorld world;
    Shots shots(world);
    btDiscreteDynamicsWorld& bullet = world.bullet();
    for (auto _ : state) {
        for (const BulletScript* shot : shots.bullets)
            benchmark::DoNotOptimize(
                rawRay(bullet, shot->transform().position(), shot->transform().forward(), 1e6f));
        for (const rocketScript* rocket : shots.rockets) {
            const nf::Transform& ahead = rocket->ExplosionPoint->transform();
            benchmark::DoNotOptimize(rawRay(bullet, ahead.position(), ahead.forward(), 1));
            benchmark::DoNotOptimize(
                rawRay(bullet, rocket->transform().position(), -nf::kUp, 1e6f));
        }
    }
}
BENCHMARK(BM_RawShotsTick);

} // namespace
