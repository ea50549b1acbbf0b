/*
 * Multiplies the rig's turn rate by the area's own sensitivity: 9 times 0.5 gives 4.5. An object
 * without a TouchField gives none.
 */
#include "player/controls/look_area_view.h"

#include "platform/scene/game_object.h"
#include "player/controls/TouchField.h"
#include "player/controls/TouchFieldController.h"

std::optional<LookAreaView> LookAreaView::of(const nf::GameObject* area) {
    const TouchField* field = area ? area->getComponent<TouchField>() : nullptr;
    if (!field)
        return std::nullopt;
    return LookAreaView{TouchFieldController::kTurnRate * field->sensitivity};
}
