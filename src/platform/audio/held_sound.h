#pragma once
// The sound of an app in the background: holdAllSound stops every voice of the engine's scenes
// where it is (no source reads as playing) and silences the output; releaseHeldSound
// plays on exactly the voices it held, from where they were, so a sound the game had paused
// itself stays paused. Holding twice holds nothing more; releasing with nothing held only lifts
// the silence.
namespace nf {

class Engine;

void holdAllSound(Engine& engine);
void releaseHeldSound(Engine& engine);

} // namespace nf
