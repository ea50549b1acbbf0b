#include "vehicles/CarUserControl.h"

#include "enemies/Enemy.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/vehicle/car_audio.h"
#include "platform/vehicle/car_controller.h"
#include "player/Controllers.h"
#include "player/camera/MiniMapCamera.h"
#include "vehicles/carUpdateScript.h"

#include <limits>

namespace {

// The first-person camera stays on the body, which waits far below the map while driving: its
// listener goes quiet with it, so the player hears through the car's camera.
void useMainCamera(nf::Camera* camera, bool used) {
    if (!camera)
        return;
    camera->setEnabled(used);
    if (nf::AudioListener* ears = camera->getComponent<nf::AudioListener>())
        ears->setEnabled(used);
}

} // namespace

void CarUserControl::awake() {
    playerController = nf::findFirst<Controllers>();
    if (carCanvas)
        carCanvas->setActive(false);
    if (carCamera)
        carCamera->setActive(false);
    if (carCrashEnemy)
        carCrashEnemy->stop();
    if (carupdateScript)
        carupdateScript->setActive(false);
}

float CarUserControl::distanceToPlayer() const {
    if (!thePlayer)
        return std::numeric_limits<float>::infinity();
    return glm::distance(transform().position(), thePlayer->transform().position());
}

void CarUserControl::enterCarButton() {
    if (inCar)
        getOut();
    else if (distanceToPlayer() < distance)
        getIn();
}

void CarUserControl::showOnFootControls(bool shown) const {
    for (const auto& object : mainObjectsCanvas)
        if (object)
            object->setActive(shown);
    if (carCanvas)
        carCanvas->setActive(!shown);
}

void CarUserControl::getIn() {
    showOnFootControls(false);
    inCar = true;
    useMainCamera(mainCamera.get(), false);
    if (carCamera)
        carCamera->setActive(true);
    if (MiniMapCamera* miniMap = nf::findFirst<MiniMapCamera>())
        miniMap->setCar(&gameObject());
    if (playerRigidBody) {
        playerRigidBody->useGravity = false;
        // A body still falling or jumping would drift away from its hiding place.
        playerRigidBody->setVelocity(nf::Vec3(0));
    }
    if (thePlayer) {
        nf::Transform& body = thePlayer->transform();
        body.setPosition({body.position().x, kHiddenHeight, body.position().z});
    }
    if (carAudio)
        carAudio->StartSound();
    if (carupdateScript)
        carupdateScript->setActive(true);
    nf::logDebug("enter car 00");
}

void CarUserControl::getOut() {
    showOnFootControls(true);
    const nf::Vec3 exitPoint = transform().position() + nf::Vec3(0, kExitHeight, 0);
    if (thePlayer)
        thePlayer->transform().setPosition(exitPoint);
    // The position hold of the player controller keeps the body where it got out.
    if (playerController)
        playerController->saveTransform = exitPoint;
    inCar = false;
    useMainCamera(mainCamera.get(), true);
    if (carCamera)
        carCamera->setActive(false);
    if (playerRigidBody)
        playerRigidBody->useGravity = true;
    if (carAudio)
        carAudio->StopSound();
    if (carupdateScript)
        carupdateScript->setActive(false);
}

void CarUserControl::fixedUpdate() {
    if (const nf::Rigidbody* body = getComponent<nf::Rigidbody>()) {
        velocityBeforeStep_ = body->velocity();
        spinBeforeStep_ = body->angularVelocity();
    }
}

void CarUserControl::onCollisionEnter(const nf::Collision& collision) {
    if (!collision.gameObject)
        return;
    nf::logDebug(collision.gameObject->name);
    Enemy* enemy = Enemy::owning(*collision.gameObject);
    if (!enemy)
        return;
    // The push takes the speed of whichever car is driven: the one with an active update object.
    const carUpdateScript* driven = nf::findFirst<carUpdateScript>();
    if (!driven || !driven->m_Car)
        return;
    const bool standing = !enemy->knockedDown();
    enemy->pushEnemy(driven->m_Car->carSpeed);
    // From the next step on the body it hit is a free one of its own mass, which takes only a
    // share of the car's speed.
    if (standing && enemy->knockedDown())
        if (nf::Rigidbody* body = getComponent<nf::Rigidbody>()) {
            body->setVelocity(velocityBeforeStep_);
            body->setAngularVelocity(spinBeforeStep_);
        }
    if (carCrashEnemy)
        carCrashEnemy->play();
}

NF_COMPONENT(CarUserControl) {
    t.field("thePlayer", &CarUserControl::thePlayer);
    t.field("mainObjectsCanvas", &CarUserControl::mainObjectsCanvas);
    t.field("carCanvas", &CarUserControl::carCanvas);
    t.field("mainCamera", &CarUserControl::mainCamera);
    t.field("carCamera", &CarUserControl::carCamera);
    t.field("playerRigidBody", &CarUserControl::playerRigidBody);
    t.field("carCrashEnemy", &CarUserControl::carCrashEnemy);
    t.field("distance", &CarUserControl::distance);
    t.field("carupdateScript", &CarUserControl::carupdateScript);
    t.field("carAudio", &CarUserControl::carAudio);
    t.method("enterCarButton", &CarUserControl::enterCarButton);
}
