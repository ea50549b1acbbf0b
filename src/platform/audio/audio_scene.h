#pragma once
// The sound of one scene: the voices of its audio sources (only they start voices here). Once a
// frame, after the components' ticks (in which the sources hand over their volume and pitch),
// it hands the voices to the output mixer and advances them by the frame's real (unscaled)
// time, so sounds run on while the time scale is 0. A scene that goes takes its voices with it.
#include "platform/audio/voice_table.h"
#include "platform/scene/scene_system.h"

namespace nf {

class AudioScene : public SceneSystem {
public:
    explicit AudioScene(Scene& scene) : SceneSystem(scene) {}
    ~AudioScene() override;

    VoiceTable& voices() { return voices_; }
    const VoiceTable& voices() const { return voices_; }

    SystemStage stage() const override { return SystemStage::Audio; }
    void frameStep(float deltaTime) override;

private:
    VoiceTable voices_;
};

} // namespace nf
