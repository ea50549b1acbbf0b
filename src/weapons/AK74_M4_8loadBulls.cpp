/*
 * Adds a second phase to the magazine animation: update() runs the base movement until home() sets
 * magLoadAudio, then waits for the charging sound before it ends the reload.
 */
#include "weapons/AK74_M4_8loadBulls.h"

#include "platform/audio/audio_source.h"
#include "weapons/gunAbstruct.h"

AK74_M4_8loadBulls::AK74_M4_8loadBulls() {
    outPlace = {0, -0.4f, 0};
}

void AK74_M4_8loadBulls::start() {
    magazineLoader::start();
    if (nf::AudioSource* charge = magLoad.get())
        charge->stop();
    g = getComponent<gunAbstruct>();
}

void AK74_M4_8loadBulls::load() {
    magazineLoader::load();
    // Each reload begins with the magazine movement, even if the last one stopped while charging.
    magLoadAudio = false;
}

void AK74_M4_8loadBulls::update() {
    if (!needToLoad)
        return;
    if (!magLoadAudio) {
        magazineLoader::update();
        return;
    }
    const nf::AudioSource* charge = magLoad.get();
    if (charge && charge->isPlaying())
        return;
    magLoadAudio = false;
    needToLoad = false;
    if (gunAbstruct* gun = g.get())
        gun->canStartShot();
}

// Leaves needToLoad set, so update() carries on the reload; without a charging sound it ends on
// the next update().
void AK74_M4_8loadBulls::home() {
    if (nf::AudioSource* charge = magLoad.get())
        charge->play();
    magLoadAudio = true;
}

NF_COMPONENT(AK74_M4_8loadBulls) {
    describeLoader(t, "mag", "magOut", "magIn");
    t.field("magLoad", &AK74_M4_8loadBulls::magLoad);
}
