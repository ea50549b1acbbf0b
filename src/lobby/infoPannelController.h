#pragma once
// The play tab's information panel: "LEVEL: ", "TOTAL KILLS: " and "TOP KILLS: " with the
// stored figures (progress/kill_totals.h). A store without a best game is a new player's: all
// three figures are reset.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

class infoPannelController : public nf::Component {
public:
    nf::Ref<nf::Text> level;
    nf::Ref<nf::Text> total;
    nf::Ref<nf::Text> top;

    // Stores the level that the stored kill total gives (the player's level rule) when it is
    // above the stored level; true when it was.
    bool isUpLevel();

    void start() override;
};
