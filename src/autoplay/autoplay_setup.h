#pragma once
// Puts the autoplay bot into the running engine (on an object of the persistent scene, so it
// plays every scene that loads) with its random source seeded from `seed`, and has the main
// loop print its tally at exit (see autoplay_tally.h). Call it from the application's set-up,
// once the engine exists.
#include <cstdint>

void installAutoplay(std::uint64_t seed);
