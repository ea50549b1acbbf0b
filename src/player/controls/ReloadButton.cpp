#include "player/controls/ReloadButton.h"

#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "weapons/gunAbstruct.h"

void ReloadButton::onPointerDown(const nf::PointerEvent&) {
    gunAbstruct* gun = nf::findFirst<gunAbstruct>();
    if (gun && gun->getBulletCount() < gun->getSaveBulletCount())
        gun->Load();
}

NF_COMPONENT(ReloadButton) {}
