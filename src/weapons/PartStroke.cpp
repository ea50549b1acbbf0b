/*
 * Moves a part out and back, one step per call, keeping the phase and the two sound flags between
 * calls. After step() returns true the phase stays on the way home, so arm() has to come before
 * the next stroke.
 */
#include "weapons/PartStroke.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace {

void playOnce(bool& due, nf::AudioSource* sound) {
    if (!due)
        return;
    // Cleared before the null test, so a missing sound also counts as played.
    due = false;
    if (sound)
        sound->play();
}

} // namespace

void PartStroke::arm() {
    goingOut = true;
    outSoundDue = true;
    inSoundDue = true;
}

bool PartStroke::step(const nf::Transform& gun, nf::Transform& part, nf::Vec3 home,
                      nf::Vec3 outLimit, float speed, nf::AudioSource* outSound,
                      nf::AudioSource* inSound) {
    const int coordinate = axis == Axis::Up ? 1 : 2;
    const nf::Vec3 direction = axis == Axis::Up ? gun.up() : gun.forward();
    const float sign = goingOut ? outDirection : -outDirection;
    // Past the limit of the current phase, along its own direction of travel.
    auto passed = [&] {
        // With outDirection -1 and an out limit of -0.4, the way out ends at -0.4 or below and the
        // way home at home's coordinate or above.
        const float at = part.localPosition()[coordinate];
        const float limit = goingOut ? outLimit[coordinate] : home[coordinate];
        return sign < 0 ? at <= limit : at >= limit;
    };
    const bool wasOut = goingOut;
    playOnce(goingOut ? outSoundDue : inSoundDue, goingOut ? outSound : inSound);
    if (!testsBeforeMoving || !passed())
        part.translate(direction * (sign * speed * nf::Time::deltaTime()), nf::Space::World);
    if (!passed())
        return false;
    // Reaching the out limit only flips the phase; the way home and its sound start on the next
    // call.
    if (wasOut) {
        goingOut = false;
        return false;
    }
    // The last step can overshoot, so the part is set to the exact position.
    part.setLocalPosition(home);
    return true;
}
