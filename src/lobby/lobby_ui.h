#pragma once
// Small shared steps of the lobby's screens: showing an optional object and playing an optional
// sound. Every reference the scenes give may be left empty, and an empty one does nothing.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace lobby {

inline void setShown(const nf::Ref<nf::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

inline void playSound(const nf::Ref<nf::AudioSource>& sound) {
    if (sound)
        sound->play();
}

} // namespace lobby
