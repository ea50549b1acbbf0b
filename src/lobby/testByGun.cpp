/*
 * Copies the gun table's texts into two lists when constructed, then reads the stand's index every
 * frame and sets both labels from it, so a change of selection needs no notification.
 */
#include "lobby/testByGun.h"

#include "lobby/ChangeGun.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "progress/gun_table.h"

testByGun::testByGun() {
    for (const progress::GunDef& gun : progress::gunTable()) {
        names.emplace_back(gun.displayName);
        descriptions.emplace_back(gun.description);
    }
}

void testByGun::start() {
    gunArray = nf::findFirst<ChangeGun>();
}

void testByGun::update() {
    const int gun = gunArray ? gunArray->numOfGun : 0;
    // Both lists grow together, so this one check covers both. An index outside them leaves the
    // previous texts showing.
    if (gun < 0 || gun >= static_cast<int>(names.size()))
        return;
    if (NameOfGunTEXT)
        NameOfGunTEXT->setText(names[static_cast<size_t>(gun)]);
    if (DescriptionOfGunTEXT)
        DescriptionOfGunTEXT->setText(descriptions[static_cast<size_t>(gun)]);
}

NF_COMPONENT(testByGun) {
    t.field("NameOfGunTEXT", &testByGun::NameOfGunTEXT);
    t.field("DescriptionOfGunTEXT", &testByGun::DescriptionOfGunTEXT);
}
