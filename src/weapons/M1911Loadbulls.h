#pragma once
// The pistol's reload: the magazine drops 0.4 m out of the grip and comes back home.
#include "weapons/magazineLoader.h"

class M1911Loadbulls : public magazineLoader {
public:
    M1911Loadbulls();
};
