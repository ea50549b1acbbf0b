#pragma once
// Removes its object `timeToDestroy` seconds after it is switched on. It sits disabled on an
// effect template, and the copy that is spawned is switched on.
#include "platform/scene/component.h"

class DestroyAfterTimeParticle : public nf::Component {
public:
    float timeToDestroy = 1; // [Units: s] [Limit: >= 0] (editor)

    void onEnable() override;
};
