#pragma once
// The synthesised sounds of the player, the enemies, the car and the interface (see
// clip_synth.h for the names).
#include "platform/audio/synth_tools.h"

namespace nf::synth {

Sound footsteps();
Sound jump();
Sound hit();
Sound meleeStrike();
Sound spider();
Sound alarm();
Sound carMotor();
Sound carCrash();
Sound click();
Sound coin();
Sound pickup();
Sound levelUp();

} // namespace nf::synth
