#pragma once
// The gun list: seven entries under `content` (children 0 to 6, gun-index order), each a button
// with a "select" highlight and a "UTxt" level label ("U3"), plus the upgrade button's label
// ("BUY U3", or "MAX" at level 10) and the price label of the next upgrade. Every selection,
// the automatic one of gun 0 at start included, is one try of the random interstitial.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class ChangeGun;

class SwitchGun : public nf::Component {
public:
    nf::Ref<ChangeGun> changeGun; // the display stand: the scene's first, found at start
    nf::Ref<nf::AudioSource> clickAudio;
    nf::Ref<nf::GameObject> content; // the seven entries
    nf::Ref<nf::Text> buyButton;     // the upgrade button's label
    nf::Ref<nf::Text> countMoneyTxt; // the price of the next upgrade

    // Selects gun `numOfGun` [Limit: 0 to 6]: the click of its entry.
    void switchGun(int numOfGun);
    // Refreshes the upgrade and price labels and all level labels for the current selection.
    void updateTxt();
    // "MAX" when `doneOrNo`, else the price of the selected gun's next upgrade.
    void updateCountMoneyTxt(bool doneOrNo);

    void start() override;

private:
    void showUpgradeOf(int gun);
    void unSelectAll();
    void updateUTxt();
    nf::GameObject* entry(int gun) const;
    nf::GameObject* entryChild(int gun, std::string_view name) const;
    int selectedGun() const;
};
