#pragma once
// The shotgun's reload: the pump slides back to z -0.34 and forward home again, slowly
// (0.1 m/s: about 2 s each way).
#include "weapons/magazineLoader.h"

class shotGunLoadBennelli : public magazineLoader {
public:
    shotGunLoadBennelli();
};
