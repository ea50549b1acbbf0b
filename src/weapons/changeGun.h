#pragma once
// The row of gun buttons in the game world. Its children are the buttons, one per gun object in
// `guns` and in the same order; the first child of each button is its highlight. A click shows
// that gun, hides the others, lights its button and rewrites the ammunition counter. Only the
// guns the save record owns have their button shown; gun 0 is always owned.
#include "platform/scene/component.h"

#include <vector>

class changeGun : public nf::Component {
public:
    std::vector<nf::Ref<nf::GameObject>> guns; // (editor) the player's gun objects by gun index
    int gunShowingNow = -1;                    // the gun shown; -1 before the first

    // Binds each button's click, hides the buttons of guns not owned and shows gun 0.
    void start() override;
    // Shows gun `indx`; an index with no gun object is ignored.
    void chagneGunButtons(int indx);

    // The gun indices whose buttons show, from the owned-gun flags of the save record (null
    // when it has none): gun 0 and every gun flagged 1, among `gunCount` guns.
    static std::vector<int> ownedGuns(const std::vector<int>* flags, int gunCount);
};
