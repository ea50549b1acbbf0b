/*
 * Keeps each scene's enabled canvases and merges two scenes' lists into one drawing order.
 * Canvases add and remove themselves as they are enabled and disabled, so the raw pointers stay
 * valid only as long as each one is removed before it dies.
 */
#include "platform/ui/canvas_list.h"

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace nf {

void CanvasList::add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void CanvasList::remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

namespace {
bool insideAnotherCanvas(const Canvas& canvas) {
    // The walk starts at the parent, so a canvas does not count as inside itself.
    for (const Transform* at = canvas.transform().parent(); at; at = at->parent())
        if (at->gameObject().getComponent<Canvas>())
            return true;
    return false;
}
} // namespace

std::vector<Canvas*> rootCanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> result;
    for (Scene* scene : {&engine.scene(), &engine.persistentScene()})
        if (const CanvasList* list = scene->findSystem<CanvasList>())
            for (Canvas* canvas : list->canvases())
                if (!insideAnotherCanvas(*canvas))
                    result.push_back(canvas);
    // The sort must be stable: equal sortOrder values keep the gathering order, current scene
    // first, then order of enabling.
    std::stable_sort(result.begin(), result.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return result;
}

} // namespace nf
