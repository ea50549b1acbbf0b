#pragma once
// The game's sounds, synthesised from code when first named (the game ships no sound files)
// with the platform's tools (platform/audio/synth_tools.h).
// Every clip is 44.1 kHz, deterministic (fixed noise seeds), at most 2 s long except the
// 8 s music loops. Scene files name them in AudioClip fields:
//
//   shot_glock shot_ak shot_benelli shot_m4 shot_m249 shot_uzi shot_rpg
//                  one report per gun (pistol, two rifles, pump shotgun, machine gun,
//                  submachine gun, rocket launch), 0.3 to 1.2 s
//   mag_out mag_in magazine leaving and seating
//   pump           shotgun pump back and forward
//   bolt           bolt or slide snapping back and home (also the charging sound)
//   rocket_flight  rocket exhaust hiss, 1 s loop
//   explosion      rocket blast, 2 s
//   footsteps      two steps on gravel, 1 s loop (walking player, running soldiers)
//   jump           push-off and rush of air
//   hit            a dull body hit
//   strike         a melee blow: swing and impact
//   spider         chittering clicks
//   alarm          two-tone siren, 2 s, played once
//   car_motor      engine hum at 45 Hz firing, 1 s loop; the car raises the pitch with speed
//   car_crash      metal crunch
//   click coin pickup level_up    interface and reward sounds
//   music_game     background loop of the game world, stereo, 8 s
//   music_lobby    background loop of the lobby and shop, stereo, 8 s
//
// Loops ("footsteps", "rocket_flight", "car_motor", "music_*") are seamless: their end runs
// into their start without a click. Mono except the music.
#include "platform/audio/audio_clip.h"

#include <memory>
#include <string>
#include <vector>

// Every name above, in the order listed.
const std::vector<std::string>& synthesisedClipNames();
// Builds the named clip; null for a name that is not in the list. Assets::find<AudioClip> builds
// these names on first use (each built once, then shared) from the program's start.
std::shared_ptr<nf::AudioClip> synthesiseClip(const std::string& name);
