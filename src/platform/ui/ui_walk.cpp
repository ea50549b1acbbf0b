/*
 * Visits the shown UI by recursion, computing each child's space from its parent's on the way
 * down. The visitor sees an object before its children are listed, so children it adds there are
 * walked in the same pass.
 */
#include "platform/ui/ui_walk.h"

#include "platform/input/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_list.h"

namespace nf {
namespace {

void walkBelow(GameObject& object, const UiSpace& space, const UiVisitor& visit) {
    visit(object, space);
    // A copy: a visitor may add children (a drop-down opening its list).
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy())
            continue;
        const UiSpace childOwn = childSpace(space, childObject);
        // A child's map includes its parent's, so nothing below a collapsed space could show
        // either.
        if (!childOwn.collapsed())
            walkBelow(childObject, childOwn, visit);
    }
}

} // namespace

void walkShownUi(Engine& engine, const UiVisitor& visit) {
    const Vec2 screen = Screen::size();
    for (Canvas* canvas : rootCanvasesInDrawOrder(engine))
        if (canvas->isActiveAndEnabled())
            walkBelow(canvas->gameObject(), canvasSpace(*canvas, screen), visit);
}

} // namespace nf
