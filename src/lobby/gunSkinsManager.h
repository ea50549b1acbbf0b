#pragma once
// The skins panel: eight materials for sale with coins (material 0, the plain finish, is always
// owned), and a change button that cycles the gun on the display stand through the owned
// materials. Ownership and the applied material of each gun are kept with the player's progress
// (progress/skins.h); the game world paints its guns from the latter.
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

#include <memory>
#include <string>
#include <vector>

class gunSkinsManager : public nf::Component {
public:
    std::vector<nf::Ref<nf::GameObject>> guns;         // the panel's gun models by gun index
    std::vector<nf::Ref<nf::GameObject>> skinsObjects; // buy button i sells material i + 1
    std::vector<nf::Ref<nf::Text>> buyButtonText;      // their price labels
    std::vector<std::shared_ptr<nf::Material>> materialsSkins; // by material index; 0 plain
    std::vector<int> skinsCost;  // [Units: coins] by material index; 0 for material 0
    std::string skins;           // working copy of the stored owned skins
    std::string gunMaterialsUse; // working copy of the stored skin of each gun
    int MaterialsIndx = 0;       // the cycle's current material, one for all guns

    // Buys material `skinNumber` [Limit: 1 to 8] with coins; it does not apply it.
    void buySkin(int skinNumber);
    // Moves to the next owned material and applies it to the gun on the display stand.
    void changeSkinRunTime();
    void getNextMat();
    // Paints model `gunNumber` with material MaterialsIndx.
    void changeSkinStart(int gunNumber);

    void awake() override;

private:
    bool owns(size_t material) const;
};
