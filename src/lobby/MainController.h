#pragma once
// The main menu: play, the gun shop (only once a game has made a save record), the multiplayer
// notice and exit. Reached from a paused or ended game, it puts the volume and the time scale
// back to 1 so the menu never inherits a stopped game.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

class MainController : public nf::Component {
public:
    static constexpr int kGameScene = 1;
    static constexpr int kShopScene = 2;

    nf::Ref<nf::AudioSource> backGroundAudio;                 // the menu music, looped
    nf::Ref<nf::GameObject> loadingPanel;                     // shown while a scene loads
    nf::Ref<nf::GameObject> multyplayerComingSoonPanel;       // multiplayer is not there yet
    nf::Ref<nf::GameObject> startNewGameBeforeEnterShopPanel; // play a game before the shop

    void playGame();
    // Opens the gun shop when a save record exists; otherwise says "canot join store" and shows
    // the shop notice.
    void enterShop();
    // Sends the app to the background (Android: moveTaskToBack), then quits.
    void exitGame();
    void ShowComingSoonMassage();
    void exitComingSoonMassage();
    void exitStartNewGameBeforeEnterShopPanel();

    void start() override;
};
