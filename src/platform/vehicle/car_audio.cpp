/*
 * Ties a looping motor sound to the car's speed. StartSound() and StopSound() set running_ along
 * with the source, and update() turns the carSpeed last measured by CarController::Move into a
 * pitch while running_ is set.
 */
#include "platform/vehicle/car_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "platform/vehicle/car_controller.h"

#include <algorithm>

namespace nf {

NF_COMPONENT(CarAudio) {
    t.field("lowPitch", &CarAudio::lowPitch);
    t.field("highPitch", &CarAudio::highPitch);
    t.method("StartSound", &CarAudio::StartSound);
    t.method("StopSound", &CarAudio::StopSound);
}

void CarAudio::StartSound() {
    running_ = true;
    if (AudioSource* source = getComponent<AudioSource>()) {
        source->loop = true;
        if (!source->isPlaying())
            source->play();
    }
}

void CarAudio::StopSound() {
    running_ = false;
    if (AudioSource* source = getComponent<AudioSource>())
        source->stop();
}

// StartSound() may have been called before this runs; running_ then keeps its sound playing.
void CarAudio::start() {
    if (AudioSource* source = getComponent<AudioSource>(); source && !running_)
        source->stop();
}

void CarAudio::update() {
    AudioSource* source = getComponent<AudioSource>();
    const CarController* car = getComponent<CarController>();
    if (!running_ || !source || !car || car->topSpeed <= 0)
        return;
    // With pitches 1 and 2, 50 km/h of a 200 km/h top speed gives 0.25 and so pitch 1.25.
    const float fraction = std::clamp(car->carSpeed / car->topSpeed, 0.0f, 1.0f);
    source->pitch = lowPitch + (highPitch - lowPitch) * fraction;
}

} // namespace nf
