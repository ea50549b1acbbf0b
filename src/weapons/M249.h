#pragma once
// The belt-fed machine gun: its slide snaps back on every shot, and its box magazine turns as it
// drops out and comes home.
#include "weapons/firearmModel.h"

class M1911_M249MoveSlide;

class M249 : public firearmModel {
public:
    nf::Ref<M1911_M249MoveSlide> M1911_M249; // the slide animator on the gun's own object

    void MoveBolt() override;

protected:
    void findParts() override;
};
