/*
 * Walks the gun list from index 0 and stops at the first entry that is set and active in the
 * hierarchy; the model lookup builds on that index.
 */
#include "weapons/gun_in_hand.h"

#include "player/Controllers.h"
#include "weapons/gunAbstruct.h"

int gunInHand(const Controllers& player) {
    for (size_t i = 0; i < player.gunsArray.size(); ++i)
        if (const nf::GameObject* gun = player.gunsArray[i].get(); gun && gun->activeInHierarchy())
            return static_cast<int>(i);
    return -1;
}

const gunAbstruct* gunModelInHand(const Controllers& player) {
    const int gun = gunInHand(player);
    return gun < 0 ? nullptr
                   : player.gunsArray[static_cast<size_t>(gun)]->getComponent<gunAbstruct>();
}
