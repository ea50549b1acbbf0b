#include "platform/audio/audio_scene.h"

#include "platform/audio/voice_mixer.h"
#include "platform/scene/engine.h"

namespace nf {

AudioScene::~AudioScene() {
    outputMixer().withdraw(this);
}

void AudioScene::frameStep(float /*deltaTime*/) {
    // Published before advancing: a voice started this frame is heard from its first sample.
    // Voices run on real time, so sounds go on at time scale 0.
    outputMixer().publish(this, voices_.voices());
    voices_.update(scene().engine().time().unscaledDeltaTime);
}

} // namespace nf
