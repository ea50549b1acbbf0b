#pragma once
// The wolf: a melee animal with health drawn at start (random [50, 80)), a longer reach than
// the spider and no sound of its own.
#include "enemies/MeleeAnimal.h"

class WolfScript : public MeleeAnimal {
public:
    static const Kind kKind;
    static constexpr int kHealthFrom = 50, kHealthTo = 80;

    float health = 0; // [Units: health points] drawn at start

    WolfScript() : MeleeAnimal(kKind) {}

    void start() override;
    // Lowers health; the fatal hit (only that one) shows the death and schedules "kill".
    void TakeDamage(float damage) override;
};
