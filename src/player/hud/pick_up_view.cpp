/*
 * Copies the position and kind of each pick-up in the scene into plain values; any kind number
 * other than the coin's counts as a refill.
 */
#include "player/hud/pick_up_view.h"

#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "player/hud/SimpleCollectibleScript.h"

std::vector<PickUpView> PickUpView::allOf(const nf::Scene& scene) {
    std::vector<PickUpView> out;
    for (const SimpleCollectibleScript* item : scene.findAll<SimpleCollectibleScript>())
        out.push_back(
            {item->transform().position(), item->whatIsIt != SimpleCollectibleScript::Coin});
    return out;
}
