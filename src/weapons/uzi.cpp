/*
 * Adds a bolt to the common firearm; a gun without the bolt animator fires without that movement.
 */
#include "weapons/uzi.h"

#include "platform/reflect/registry.h"
#include "weapons/UziMoveBolt.h"

void uzi::findParts() {
    firearmModel::findParts();
    uziBolt = getComponent<UziMoveBolt>();
}

void uzi::MoveBolt() {
    if (UziMoveBolt* bolt = uziBolt.get())
        bolt->moveBolt();
}

NF_COMPONENT(uzi) {
    t.base<gunAbstruct>();
}
