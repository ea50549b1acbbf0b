#pragma once
// The gun shop's buy/use button (the scene object "ChangeGun") and its way out. Every frame the
// button's label follows the working copy of the save record and the stand's selection: "Used"
// for the gun in use, "Use" for an owned gun, its price in gun-shop money otherwise. A click acts
// on what the label shows: a price buys (the bought gun becomes the gun in use) unless the saved
// record already owns the gun, "Use" equips.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ChangeGun;
class PlayerDATA;

class UseGun : public nf::Component {
public:
    static constexpr int kLobbyScene = 0;
    static constexpr int kGameScene = 1;
    static constexpr const char* kButtonName = "ChangeGun";

    nf::Ref<ChangeGun> gunArray; // the display stand: the scene's first, found at start

    // The working copy of the save record.
    std::int32_t gunToUse = 0;
    std::int32_t money = 0; // gun-shop money
    std::shared_ptr<std::vector<std::int32_t>> gunsIHave;
    std::int32_t higherKills = 0;
    float shotSensitivity = 0;
    float touchfieldSensitivity = 0;

    // [Units: gun-shop money] the purchase prices of guns 1 to 6.
    int element1Price = 450;
    int element2Price = 2500;
    int element3Price = 5000;
    int element4Price = 20000;
    int element5Price = 1300;
    int element6Price = 50000;
    std::array<int, 7> elementArr{}; // purchase price by gun index; gun 0 is free

    nf::Ref<nf::GameObject> moneyImageToBuy; // shown only while the label is a price
    nf::Ref<nf::AudioSource> clickAudio;
    nf::Ref<nf::AudioSource> backGroundAudio;
    nf::Ref<nf::GameObject> loadingPanel;

    void useButton();
    void menuButton();
    void playButton();

    void start() override;
    void update() override;

private:
    void BuyItem(int element);
    void UseItem();
    // Everything of the record but the gun in use, which each caller sets its own way.
    void copyFromRecord(const PlayerDATA& record);
    void saveWorkingCopy() const;
    void leaveTo(int scene);
    int selectedGun() const;

    nf::Ref<nf::Text> label_; // the first label under "ChangeGun"
};
