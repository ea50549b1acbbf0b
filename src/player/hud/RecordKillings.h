#pragma once
// A text that shows this game's kill count (the player controller's higherKills) each time it
// is shown, for instance on the death menu.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class RecordKillings : public nf::Component {
public:
    nf::Ref<nf::Text> recordKillingsText; // (editor) shows the kill count

    void onEnable() override;
};
