/*
 * On a press, gathers the collectibles in reach of the player, sorts them by distance and offers
 * each in turn until one is taken.
 */
#include "player/controls/pickupButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/body/PlayerBody.h"
#include "player/hud/SimpleCollectibleScript.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>
#include <utility>
#include <vector>

void pickupButton::start() {
    Pressed = false;
    player = nf::findFirst<PlayerBody>();
}

void pickupButton::onPointerDown(const nf::PointerEvent&) {
    Pressed = true;
    // Pressed is set before this check, so a press during stopped time still counts for the flag.
    if (nf::Time::timeScale() != 0)
        takeNearest();
}

void pickupButton::takeNearest() {
    if (!player)
        return;
    const nf::Vec3 body = player->transform().position();
    std::vector<std::pair<float, SimpleCollectibleScript*>> inReach;
    for (SimpleCollectibleScript* item : gameObject().scene().findAll<SimpleCollectibleScript>()) {
        const float squared = glm::distance2(item->transform().position(), body);
        // Comparing squares saves a root: the limit is 9, and an item exactly 3 m away is in
        // reach.
        if (squared <= kReach * kReach)
            inReach.emplace_back(squared, item);
    }
    std::sort(inReach.begin(), inReach.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // An item that refuses to be taken does not use up the press; the next nearest is tried.
    for (const auto& [squared, item] : inReach)
        if (item->take())
            return;
}

NF_COMPONENT(pickupButton) {}
