#pragma once
// The game's placements on the local ad service (the game is offline: ads are simulated).
void installGameAdService();
