#pragma once
// The in-game pause menu: pause() stops time and sound and shows the pause panel, resume()
// brings the game back, restart() loads the game world afresh and lobby() goes back to the
// lobby. All four are bound to buttons in the scene. The driving controls, when shown at the
// pause, are hidden with the look area and shown again on resume.
//
// Death is final: once the player controller is dead, pause() and resume() do nothing, so the
// death menu stays and the body cannot walk again. (The pause button sits on the look area in the
// scene, so it goes when the look area goes, at a pause and at death.)
//
// The app going to the background (a phone's home key, a minimised window) pauses a running
// game through pause(), as the pause button would; coming back leaves it paused until the
// player resumes. A game already paused, or over, stays as it is.
#include "platform/scene/component.h"

namespace nf {
class AudioSource;
} // namespace nf
class Controllers;

class PauseMenuByMe : public nf::Component {
public:
    // Build indices of the scenes it leaves to.
    static constexpr int kLobbyScene = 0;
    static constexpr int kGameScene = 1;

    // Fields in declared order; all references are set in the scene.
    nf::Ref<nf::GameObject> touchFiled;       // the look area, hidden while paused
    nf::Ref<nf::GameObject> pauseManu;        // the pause panel
    nf::Ref<nf::AudioSource> backgroundAudio; // the game's background sound
    nf::Ref<nf::GameObject> loadingPanel;     // shown while a scene loads
    nf::Ref<nf::AudioSource> clickAudio;      // button click
    nf::Ref<nf::GameObject> carCanvas;        // the driving controls
    bool inCar = false; // the driving controls were shown when the game was paused

    void pause();
    void resume();
    // Loads the game world again; its player controller resets time scale and volume.
    void restart();
    // Back to the lobby at time scale 1; the lobby sets the volume when it starts.
    void lobby();

    void start() override;
    void onApplicationPause(bool inBackground) override;

private:
    bool playerIsDead() const;
    bool paused() const;

    nf::Ref<Controllers> player_; // the game's player controller, found at start; none in the shop
};
