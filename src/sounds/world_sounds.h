#pragma once
// The synthesised sounds of the player, the enemies, the car and the interface (see
// clip_synth.h for the names), made with the platform's synthesis tools.
#include "platform/audio/synth_tools.h"

namespace sounds {

using nf::synth::Sound;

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

} // namespace sounds
