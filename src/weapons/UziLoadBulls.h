#pragma once
// The Uzi's reload: the magazine drops 0.4 m out of the grip and comes back home.
#include "weapons/magazineLoader.h"

class UziLoadBulls : public magazineLoader {
public:
    UziLoadBulls();
};
