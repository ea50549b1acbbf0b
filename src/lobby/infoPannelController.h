#pragma once
// The play tab's information panel: "LEVEL: ", "TOTAL KILLS: " and "TOP KILLS: " with the
// stored figures. A store without "topKills" is a new player: all three figures are reset.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class infoPannelController : public nf::Component {
public:
    nf::Ref<nf::Text> level;
    nf::Ref<nf::Text> total;
    nf::Ref<nf::Text> top;

    // Stores the level that the stored "allKills" give (the player's level rule) when it is
    // above the stored "level".
    bool isUpLevel();

    void start() override;
};
