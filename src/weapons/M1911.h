#pragma once
// The pistol (shown as "Glock-17"): its slide snaps back on every shot, and a reload asked
// for while one runs starts the magazine drop again.
#include "weapons/firearmModel.h"

class M1911_M249MoveSlide;

class M1911 : public firearmModel {
public:
    nf::Ref<M1911_M249MoveSlide> M1911_M249; // the slide animator on the gun's own object

    // Starts the magazine drop, restarting one that runs.
    void Load() override;
    void MoveBolt() override;

protected:
    void findParts() override;
    bool reloadDue() const override;
};
