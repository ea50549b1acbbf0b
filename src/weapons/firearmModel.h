#pragma once
// What the firearm models share: at start-up the gun's upgrade level becomes its numbers, as the
// row of the gun table that names the model's type says (and a full magazine on the counter); on
// every frame tick the gun reloads when it is empty, fires through the base while the fire button
// is held, or else resets its countdown so that the next press fires at once.
#include "weapons/gunAbstruct.h"

class magazineLoader;

class firearmModel : public gunAbstruct {
public:
    nf::Ref<magazineLoader> loadBullets; // the reload animator on the gun's own object

    void start() override;
    void update() override;
    // Starts the reload animator unless it is already running.
    void Load() override;
    void MoveBolt() override {}

protected:
    // Finds the gun's own animators; called first at start-up.
    virtual void findParts();
    // Whether the empty gun should call Load() this tick.
    virtual bool reloadDue() const;
    // After the base's Shot() on a tick the fire button is held (the shotgun's pellet volley).
    virtual void afterHeldTick() {}
};
