/*
 * Drives gun 0's own loader and slide; firing and counting stay in the base classes.
 */
#include "weapons/M1911.h"

#include "platform/reflect/registry.h"
#include "weapons/M1911_M249MoveSlide.h"
#include "weapons/magazineLoader.h"

void M1911::findParts() {
    firearmModel::findParts();
    M1911_M249 = getComponent<M1911_M249MoveSlide>();
}

// Load() here has no running check, so this test keeps update() from restarting the drop on every
// empty tick.
bool M1911::reloadDue() const {
    const magazineLoader* loader = loadBullets.get();
    return loader && !loader->needToLoad;
}

void M1911::Load() {
    if (magazineLoader* loader = loadBullets.get())
        loader->load();
}

void M1911::MoveBolt() {
    if (M1911_M249MoveSlide* slide = M1911_M249.get())
        slide->moveSlide(true);
}

NF_COMPONENT(M1911) {
    t.base<gunAbstruct>();
}
