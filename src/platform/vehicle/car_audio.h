#pragma once
// The motor sound of a car. While started, the AudioSource on the same object loops and its
// pitch rises with the car's speed: lowPitch at rest, highPitch at the CarController's top
// speed. Stopped, the source is silent (also one set to play on awake).
#include "platform/scene/component.h"

namespace nf {

class CarAudio : public Component {
public:
    float lowPitch = 1;  // [Limit: 0.1 to 3] at rest
    float highPitch = 2; // [Limit: 0.1 to 3] at top speed

    void StartSound();
    void StopSound();
    bool isRunning() const { return running_; }

    void start() override;
    void update() override;

private:
    bool running_ = false;
};

} // namespace nf
