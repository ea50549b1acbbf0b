/*
 * Passes false to the slide class it shares with the pistol, which selects the machine gun's
 * positions.
 */
#include "weapons/M249.h"

#include "platform/reflect/registry.h"
#include "weapons/M1911_M249MoveSlide.h"

void M249::findParts() {
    firearmModel::findParts();
    M1911_M249 = getComponent<M1911_M249MoveSlide>();
}

void M249::MoveBolt() {
    if (M1911_M249MoveSlide* slide = M1911_M249.get())
        slide->moveSlide(false);
}

NF_COMPONENT(M249) {
    t.base<gunAbstruct>();
}
