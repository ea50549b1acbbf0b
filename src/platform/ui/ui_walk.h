#pragma once
// The UI in drawing order: each root canvas (see rootCanvasesInDrawOrder), its object first and
// then its descendants depth first, children in order, so later siblings and children come
// later (on top). Inactive objects and collapsed (zero-scale) spaces are skipped with everything
// below them.
#include "platform/ui/ui_space.h"

#include <functional>

namespace nf {

class Engine;
class GameObject;

using UiVisitor = std::function<void(GameObject& object, const UiSpace& space)>;
void walkShownUi(Engine& engine, const UiVisitor& visit);

} // namespace nf
