/*
 * Copies the player controller's bars, position and facing into plain values and turns its gun
 * flags into a list of indices.
 */
#include "player/player_view.h"

#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "player/Controllers.h"

std::optional<PlayerView> PlayerView::of(const nf::Scene& scene) {
    const Controllers* player = scene.findFirst<Controllers>();
    if (!player)
        return std::nullopt;
    PlayerView view{player->healthBar,
                    player->shieldBar,
                    player->transform().position(),
                    player->transform().forward(),
                    {}};
    // A gun is owned only when its entry is exactly 1: entries 1, 0, 1 give guns 0 and 2. A null
    // array leaves the list empty.
    if (player->gunsIHave)
        for (size_t i = 0; i < player->gunsIHave->size(); ++i)
            if ((*player->gunsIHave)[i] == 1)
                view.ownedGuns.push_back(static_cast<int>(i));
    return view;
}
