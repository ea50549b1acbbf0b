#pragma once
// The gun shop's money label: the save record's money, read from the save file every frame
// (the shop changes the file when a gun is bought). With no save file the label keeps its text.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class textByMoney : public nf::Component {
public:
    nf::Ref<nf::Text> moneyTextCount; // shows the save record's money

    // Writes the save record's money as a debug line.
    void start() override;
    void update() override;
};
