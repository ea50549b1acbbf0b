#pragma once
// The Uzi: a compact submachine gun whose bolt snaps back on every shot.
#include "weapons/firearmModel.h"

class UziMoveBolt;

class uzi : public firearmModel {
public:
    nf::Ref<UziMoveBolt> uziBolt; // the bolt animator on the gun's own object

    void MoveBolt() override;

protected:
    void findParts() override;
};
