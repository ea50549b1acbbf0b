#include "weapons/shot_effects.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/instantiate.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"

void playSoundCopy(const nf::AudioSource& sound, float lifetime) {
    nf::GameObject& copy = nf::instantiate(sound.gameObject(), sound.transform().position(),
                                           sound.transform().rotation());
    // Made during a tick, the copy wakes at the flush after it and plays as it wakes; made
    // outside one, it is awake already and play() starts it. Either way it sounds once, while
    // the template (silent on awake) stays quiet.
    nf::AudioSource* played = copy.getComponent<nf::AudioSource>();
    played->playOnAwake = true;
    played->play();
    nf::destroy(&copy, lifetime < 0 ? played->clipLength() : lifetime);
}

nf::GameObject& spawnAtHit(const nf::GameObject& effect, const nf::RaycastHit& hit,
                           float lifetime) {
    nf::GameObject& copy = nf::instantiate(effect, hit.point, nf::lookRotation(hit.normal));
    copy.setActive(true);
    // A template that waits in the scene (the blood) is silent on awake, and so is its copy.
    if (nf::ParticleSystem* particles = copy.getComponent<nf::ParticleSystem>())
        particles->play();
    if (lifetime >= 0)
        nf::destroy(&copy, lifetime);
    return copy;
}
