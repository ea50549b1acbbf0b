/*
 * Searches for the gun anew on each press, so no reference is kept across a change of gun; without
 * a gun the press does nothing.
 */
#include "player/controls/ReloadButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "player/controls/Reloadable.h"

void ReloadButton::onPointerDown(const nf::PointerEvent&) {
    Reloadable* gun = nf::findFirst<Reloadable>();
    if (gun && gun->getBulletCount() < gun->getSaveBulletCount())
        gun->Load();
}

NF_COMPONENT(ReloadButton) {}
