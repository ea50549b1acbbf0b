/*
 * Shows a coin reward by scaling the message up and writing its text, and hides it by deactivating
 * the object.
 */
#include "lobby/closeMeAfter.h"

#include "platform/reflect/registry.h"
#include "platform/ui/text.h"

#include <string>

void closeMeAfter::showReward(int coins) {
    transform().setLocalScale(nf::Vec3(1));
    // Guards child 0 below; the message is already scaled up by then.
    if (transform().childCount() == 0)
        return;
    if (auto* label = transform().child(0)->gameObject().getComponentInChildren<nf::Text>(true))
        label->setText("you earn " + std::to_string(coins) + " coins!");
}

void closeMeAfter::close() {
    gameObject().setActive(false);
}

NF_COMPONENT(closeMeAfter) {
    t.method("close", &closeMeAfter::close);
}
