/*
 * Runs a reload as a flag and a stroke: load() sets both going, update() steps the stroke while
 * the flag is set, and arrival passes through home() to finish(), which clears the flag and tells
 * the gun.
 */
#include "weapons/magazineLoader.h"

#include "platform/audio/audio_source.h"
#include "weapons/gunAbstruct.h"

void magazineLoader::start() {
    for (nf::AudioSource* sound : {magOut.get(), magIn.get()})
        if (sound)
            sound->stop();
}

void magazineLoader::load() {
    needToLoad = true;
    stroke.arm();
}

void magazineLoader::update() {
    nf::GameObject* part = mag.get();
    if (!needToLoad || !part)
        return;
    // Read before step(), so that afterMove() gets the direction in which this tick began.
    const bool wentOut = stroke.goingOut;
    const bool arrived = stroke.step(transform(), part->transform(), inPlace, outPlace, speed,
                                     magOut.get(), magIn.get());
    afterMove(part->transform(), wentOut);
    if (arrived)
        home();
}

void magazineLoader::home() {
    finish();
}

void magazineLoader::finish() {
    needToLoad = false;
    if (gunAbstruct* gun = getComponent<gunAbstruct>())
        gun->canStartShot();
}
