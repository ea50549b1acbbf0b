/*
 * Switches the game between running and paused by changing time scale, master volume and panels
 * together, and leaves it by loading a scene. The pause panel's own active flag serves as the
 * paused state, so start() hides it to begin unpaused. resume() reverses what pause() did to time,
 * sound and controls, and inCar carries over whether the driving controls were up.
 */
#include "player/menus/PauseMenuByMe.h"

#include "ads/adsMonetization.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"
#include "player/Controllers.h"

namespace {

void show(const nf::Ref<nf::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

void play(const nf::Ref<nf::AudioSource>& sound) {
    if (sound)
        sound->play();
}

} // namespace

void PauseMenuByMe::start() {
    show(loadingPanel, false);
    show(pauseManu, false);
    // Where no player controller is found, playerIsDead() is false, so pause() and resume() still
    // work.
    player_ = nf::findFirst<Controllers>();
}

bool PauseMenuByMe::playerIsDead() const {
    return player_ && player_->needToDie;
}

bool PauseMenuByMe::paused() const {
    return pauseManu && pauseManu->activeSelf();
}

void PauseMenuByMe::onApplicationPause(bool inBackground) {
    // Without the paused() check, leaving the app from the pause menu would run pause() again and
    // ask for the ads a second time.
    if (inBackground && !paused())
        pause();
}

void PauseMenuByMe::pause() {
    if (playerIsDead())
        return;
    if (adsMonetization* ads = adsMonetization::mon) {
        ads->showBannerAgain();
        ads->displayAd(false);
    }
    nf::Time::setTimeScale(0);
    // The mute below cuts the click off at once.
    play(clickAudio);
    show(pauseManu, true);
    show(touchFiled, false);
    nf::AudioSettings::setMasterVolume(0);
    // The flag is set only when the controls were showing, so resume() does not bring them up for
    // a player on foot.
    if (carCanvas && carCanvas->activeSelf()) {
        inCar = true;
        carCanvas->setActive(false);
    }
}

void PauseMenuByMe::resume() {
    if (playerIsDead())
        return;
    nf::Time::setTimeScale(1);
    nf::AudioSettings::setMasterVolume(1);
    if (adsMonetization* ads = adsMonetization::mon)
        ads->stopShowBannerAgain();
    play(clickAudio);
    show(pauseManu, false);
    show(touchFiled, true);
    if (backgroundAudio) {
        backgroundAudio->loop = true;
        backgroundAudio->play();
    }
    if (inCar) {
        show(carCanvas, true);
        inCar = false;
    }
}

void PauseMenuByMe::lobby() {
    show(loadingPanel, true);
    play(clickAudio);
    show(pauseManu, false);
    // The time scale is still 0 when this is pressed in the pause menu, and the lobby has to run
    // at 1.
    nf::Time::setTimeScale(1);
    nf::loadScene(kLobbyScene);
}

void PauseMenuByMe::restart() {
    show(loadingPanel, true);
    play(clickAudio);
    nf::loadScene(kGameScene);
}

NF_COMPONENT(PauseMenuByMe) {
    t.field("touchFiled", &PauseMenuByMe::touchFiled);
    t.field("pauseManu", &PauseMenuByMe::pauseManu);
    t.field("backgroundAudio", &PauseMenuByMe::backgroundAudio);
    t.field("loadingPanel", &PauseMenuByMe::loadingPanel);
    t.field("clickAudio", &PauseMenuByMe::clickAudio);
    t.field("carCanvas", &PauseMenuByMe::carCanvas);
    t.method("pause", &PauseMenuByMe::pause);
    t.method("resume", &PauseMenuByMe::resume);
    t.method("restart", &PauseMenuByMe::restart);
    t.method("lobby", &PauseMenuByMe::lobby);
}
