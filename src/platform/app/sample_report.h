#pragma once
// The --sample-every line: "sample: " and one line of JSON with what a long run would show
// growing if something leaked, read from what the engine already keeps (no counting in the
// frame). Objects, components and voices are of both scenes, the loaded one and the one kept
// through loads; the process figures are null where the system does not tell them.
//   gameSeconds    [Units: s] game time played, across scene loads
//   scene          build index of the loaded scene
//   rssKb          [Units: KiB] resident memory
//   openFiles      open file descriptors
//   objects        live game objects, those waiting for their timed destruction included
//   components     live components
//   pendingDestroy objects and components waiting for their timed destruction
//   bodies         rigid bodies in the physics world
//   colliders      colliders and triggers in the physics world
//   navAgents      agents on the navigation mesh
//   voices         sounds playing or paused
//   delayedCalls   delayed calls waiting
//   waitingTasks   waiting tasks of live components
//   assets         shared assets held (materials, sound clips, meshes)
// Keys stay stable; later ones may be added.
#include <string>

namespace nf {

class Engine;

// "sample: {...}\n", read now.
std::string sampleReport(Engine& engine, double gameSeconds);

} // namespace nf
