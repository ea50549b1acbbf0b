/*
 * Steps an armed stroke on each tick until it reports arrival, which clears the flag. Without a
 * part nothing moves and the flag stays set.
 */
#include "weapons/partSlider.h"

#include "platform/audio/audio_source.h"

partSlider::partSlider() {
    // The stroke runs along the gun's forward axis, with positive as its outward direction.
    stroke.axis = PartStroke::Axis::Forward;
    stroke.outDirection = 1;
}

void partSlider::start() {
    for (nf::AudioSource* sound : {backSound.get(), forwardSound.get()})
        if (sound)
            sound->stop();
}

void partSlider::arm() {
    needToSlide = true;
    stroke.arm();
}

void partSlider::update() {
    nf::GameObject* moved = part.get();
    if (!needToSlide || !moved)
        return;
    if (stroke.step(transform(), moved->transform(), inPlace, outPlace, speed, backSound.get(),
                    forwardSound.get()))
        needToSlide = false;
}
