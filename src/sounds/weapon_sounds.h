#pragma once
// The synthesised sounds of guns and rockets (see clip_synth.h for the names), made with the
// platform's synthesis tools.
#include "platform/audio/synth_tools.h"

#include <cstdint>

namespace sounds {

using nf::synth::Sound;

// The character of one gun's report.
struct ShotTone {
    float seconds;   // [Units: s] whole clip
    float crackTau;  // [Units: s] decay of the bright first crack
    float bodyTau;   // [Units: s] decay of the darker body of the blast
    float cutoffHz;  // [Units: Hz] brightness of the crack
    float thumpHz;   // [Units: Hz] pitch the low thump falls to
    float thumpTau;  // [Units: s] decay of the thump
    float echoLevel; // [0, 1] loudness of the echo tail
    float echoTau;   // [Units: s] decay of the echo tail
    std::uint32_t seed;
};

Sound gunshot(const ShotTone& tone);
Sound rocketLaunch();
Sound rocketFlight();
Sound explosion();
Sound magazineOut();
Sound magazineIn();
Sound pump();
Sound bolt();

} // namespace sounds
