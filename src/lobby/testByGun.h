#pragma once
// The shop's name and description of the gun on the display stand, refreshed every frame from
// the stand's selection. The names and descriptions, by gun index, are the gun table's, set when
// it is made.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

class ChangeGun;

class testByGun : public nf::Component {
public:
    testByGun();

    nf::Ref<nf::Text> NameOfGunTEXT;
    nf::Ref<nf::Text> DescriptionOfGunTEXT;
    nf::Ref<ChangeGun> gunArray; // the scene's first display stand, found at start

    // By gun index: "Glock-17" to "RPG7", and a text of 14 to 21 lines each.
    std::vector<std::string> names;
    std::vector<std::string> descriptions;

    void start() override;
    void update() override;
};
