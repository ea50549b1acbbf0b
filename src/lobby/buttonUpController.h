#pragma once
// The lobby's tab row: play (the information panel), upgrade (the upgrade panel with the gun
// list and stand), spin (the wheel) and skins. The chosen tab is drawn in the selected colour,
// except the spin tab, which leaves every tab normal. Every tab but skins tries the random
// interstitial; the start opens the play tab without one.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

class buttonUpController : public nf::Component {
public:
    // 8-bit RGBA 0, 89, 255, 137 and 0, 150, 255, 137.
    static constexpr nf::Color kNormalColor{0, 89 / 255.f, 1, 137 / 255.f};
    static constexpr nf::Color kSelectedColor{0, 150 / 255.f, 1, 137 / 255.f};

    nf::Ref<nf::Image> playButton;
    nf::Ref<nf::Image> upgradeButton;
    nf::Ref<nf::Image> spinWheelButton;
    nf::Ref<nf::Image> skinsButton;
    nf::Ref<nf::GameObject> infoPannel;
    nf::Ref<nf::GameObject> upgradePannel;
    nf::Ref<nf::GameObject> guns; // the gun list and the display stand
    nf::Ref<nf::GameObject> spinWheelPannel;
    nf::Ref<nf::GameObject> skinsPannel;

    void play();
    void upgrade();
    void spin();
    void skins();

    void start() override;

private:
    void initButtons();
    void showPlayTab();
};
