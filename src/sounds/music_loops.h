#pragma once
// The two background loops (see clip_synth.h for the names), made with the platform's synthesis
// tools: stereo, 8 s, seamless.
#include "platform/audio/synth_tools.h"

namespace sounds {

using nf::synth::Sound;

// In the game world: A minor, a soft pad over a pulsing bass and a light hi-hat, 120 bpm.
Sound gameMusic();
// In the lobby and shop: C major, plucked arpeggios over a pad, 120 bpm.
Sound lobbyMusic();
// Both loops are this long, stereo. [Units: frames at 44.1 kHz]
int musicLoopFrames();

} // namespace sounds
