#pragma once
// A small game scene for the gun tests: the enemy tests' flat ground and player body, with the
// player's camera (at eye height, looking along +z), the view's recoil, the fire button, the
// crosshair, the ammunition counter and the blood and impact templates the guns need. Guns are
// built as the scene file builds them: an inactive object with its model, recoil and animators
// and its moved parts as children, then shown.
#include "enemies/enemy_scene.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "player/controls/shotButton.h"
#include "projectiles/DestroyAfterTimeParticle.h"
#include "projectiles/dynamicCrosshair.h"
#include "projectiles/gunBulletsCounter.h"
#include "projectiles/imBloodEffect.h"
#include "projectiles/recoilGun.h"
#include "weapons/gunAbstruct.h"
#include "weapons/magazineLoader.h"

namespace gun_test {

inline constexpr float kFrame60 = 1.0f / 60;

class GunScene : public enemy_test::EnemyScene {
protected:
    GunScene() {
        body.addComponent<recoilGun>();
        camera = &object("Main Camera", {0, 1.6f, 0}, &body).addComponent<nf::Camera>();
        fireButton = &object("FireButton", {0, -100, 0}).addComponent<shotButton>();
        nf::GameObject& cross = object("Crosshair", {0, -100, 0});
        crossImage = &cross.addComponent<nf::Image>();
        crosshair = &cross.addComponent<dynamicCrosshair>();
        nf::GameObject& counter = object("AmmoCounter", {0, -100, 0});
        counterText = &counter.addComponent<nf::Text>();
        counter.addComponent<gunBulletsCounter>();
        nf::GameObject& blood = object("Blood", {0, -100, 0});
        blood.addComponent<imBloodEffect>();
        blood.addComponent<DestroyAfterTimeParticle>().setEnabled(false);
        impact = &object("Impact", {0, -100, 0});
        impact->setActive(false);
    }

    // Gun model `Model` with loader `Loader` moving the child "Magazine"; shown at once.
    template <class Model, class Loader = void> Model& gun(const std::string& name) {
        nf::GameObject& root = object(name, {0.2f, 1.4f, 0.4f}, &camera->gameObject());
        root.setActive(false);
        root.addComponent<recoilGun>();
        Model& model = root.addComponent<Model>();
        model.impactEffects = impact;
        if constexpr (!std::is_void_v<Loader>) {
            Loader& loader = root.addComponent<Loader>();
            loader.mag = &object("Magazine", {0, 0, 0}, &root);
            loader.mag->transform().setLocalPosition(loader.inPlace);
            loader.magOut = &object("Out", {0, 0, 0}, &root).addComponent<nf::AudioSource>();
            loader.magIn = &object("In", {0, 0, 0}, &root).addComponent<nf::AudioSource>();
        }
        root.setActive(true);
        return model;
    }
    // Frames at 60 per second while the fire button is held.
    void hold(int n) {
        fireButton->Pressed = true;
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame60);
        fireButton->Pressed = false;
    }
    void frames60(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame60);
    }
    std::string counter() const { return counterText->text; }

    // A soldier and a wolf with tall hit-boxes as the scenes give them (bodies on the enemy
    // layer), started: their starts put them on random points. See standAhead.
    struct SoldierAndWolf {
        EnemyController& soldier;
        WolfScript& wolf;
    };
    SoldierAndWolf soldierAndWolf() {
        EnemyController& soldier = armed<EnemyController>("Soldier", {0, 0, 0});
        hitBox(soldier, {1, 4, 1}, 1.6f);
        WolfScript& wolf = animal<WolfScript>("Wolf", {0, 0, 0});
        hitBox(wolf, {1, 4, 1}, 1.6f);
        frames(1);
        return {soldier, wolf};
    }
    // Puts `ahead` `distance` m ahead of the camera and `aside` 30 m to its side, then runs a
    // frame: the colliders follow at the physics step.
    void standAhead(Enemy& ahead, Enemy& aside, float distance) {
        ahead.transform().setPosition({0, 0, distance});
        aside.transform().setPosition({30, 0, distance});
        frames(1);
    }

    nf::Camera* camera = nullptr;
    shotButton* fireButton = nullptr;
    dynamicCrosshair* crosshair = nullptr;
    nf::Image* crossImage = nullptr;
    nf::Text* counterText = nullptr;
    nf::GameObject* impact = nullptr;
};

} // namespace gun_test
