#pragma once
// The gun shop's buy/use button (the scene object "ChangeGun") and its way out. Every frame the
// button's label follows the working copy of the save record and the stand's selection: "Used"
// for the gun in use, "Use" for an owned gun, its price in gun-shop money otherwise. A click acts
// on what the label shows: a price buys (the bought gun becomes the gun in use) unless the saved
// record already owns the gun, "Use" equips.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "progress/gun_table.h"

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

    // [Units: gun-shop money] the purchase prices of guns 1 to 6, the gun table's unless the
    // scene sets its own.
    int element1Price = progress::gunDef(1).purchasePrice;
    int element2Price = progress::gunDef(2).purchasePrice;
    int element3Price = progress::gunDef(3).purchasePrice;
    int element4Price = progress::gunDef(4).purchasePrice;
    int element5Price = progress::gunDef(5).purchasePrice;
    int element6Price = progress::gunDef(6).purchasePrice;
    // Purchase price by gun index, filled at start: the six above, the gun table's for the others
    // (gun 0 is free).
    std::vector<int> elementArr;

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
