#pragma once
// The enabled root canvases of a scene, for drawing and for finding what a pointer lands on.
#include "platform/scene/scene_system.h"

#include <vector>

namespace nf {

class Canvas;
class Engine;

class CanvasList : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    // Enabled canvases in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;
};

// The root canvases (not inside another canvas) of the engine's current and persistent scenes,
// in drawing order: by sortOrder, then the current scene's before the persistent scene's, then
// in the order they were enabled.
std::vector<Canvas*> rootCanvasesInDrawOrder(Engine& engine);

} // namespace nf
