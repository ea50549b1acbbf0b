#pragma once
// The spider: a melee animal with no health (any damage kills it), a short reach and its own
// sound, played on every tick within reach.
#include "enemies/MeleeAnimal.h"

namespace nf {
class AudioSource;
}

class spiderScript : public MeleeAnimal {
public:
    static const Kind kKind;

    nf::Ref<nf::AudioSource> audio; // own sound source, looked up at start

    spiderScript() : MeleeAnimal(kKind) {}

    void start() override;
    // Any damage kills: "die" is set on every call, the death is scheduled once.
    void TakeDamage(float damage) override;

private:
    void onBiteTick() override;
};
