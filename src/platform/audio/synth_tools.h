#pragma once
// Building blocks of the synthesised sounds: seeded noise, simple filters, oscillators,
// envelopes and the two ways of closing a loop without a click. Times in seconds, frequencies
// in Hz, samples in [-1, 1] at the clip rate (44.1 kHz).
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace nf::synth {

inline constexpr float kTwoPi = 6.28318530717959f;
inline constexpr float kRate = static_cast<float>(AudioClip::kSampleRate); // [Units: Hz]

// A sound being built: interleaved samples and the channel count (1 or 2).
struct Sound {
    int channels = 1;
    std::vector<float> samples;
};

// [Units: frames] in `seconds` at the clip rate.
int framesIn(float seconds);
// [Units: s] time of a frame.
inline float timeOf(int frame) {
    return static_cast<float>(frame) / kRate;
}
// A mono sound of `seconds` whose samples are `f(t)`.
template <class F> Sound render(float seconds, F f) {
    Sound s;
    const int n = framesIn(seconds);
    s.samples.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        s.samples[static_cast<size_t>(i)] = f(timeOf(i));
    return s;
}

// White noise in [-1, 1]; the same seed gives the same sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next();

private:
    std::uint32_t state_;
};

// One-pole low-pass: keeps what is below `cutoffHz`.
class LowPass {
public:
    explicit LowPass(float cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(float cutoffHz);
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_ = 1;
    float y_ = 0;
};

// One-pole high-pass: removes what is below `cutoffHz`.
class HighPass {
public:
    explicit HighPass(float cutoffHz) : low_(cutoffHz) {}
    float operator()(float x) { return x - low_(x); }

private:
    LowPass low_;
};

// Band-pass (two-pole resonator) with a peak gain of 1 at `centerHz`; higher `q` is narrower.
class BandPass {
public:
    BandPass(float centerHz, float q) : q_(q) { setCenter(centerHz); }
    void setCenter(float centerHz);
    float operator()(float x);

private:
    float q_;
    float b0_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// An oscillator whose frequency may change on every sample (sweeps, vibrato).
class Oscillator {
public:
    float sine(float hz);
    // Odd harmonics up to `harmonics` with 1/n amplitudes: a softened square wave.
    float softSquare(float hz, int harmonics);
    float triangle(float hz);

private:
    float advance(float hz);
    double phase_ = 0; // [0, 1) of a cycle
};

// exp(-t / tau) from t = 0; 0 before.
float decay(float t, float tau);
// Rises linearly over `attack`, then decays with `tau`; 0 before 0.
float strike(float t, float attack, float tau);
// A smooth bump (sin^2) over [start, start + length]; 0 outside.
float hump(float t, float start, float length);
// Sum of fixed sine partials (a struck metal part), decaying with `tau`.
float ring(float t, std::initializer_list<float> partialsHz, float tau);

inline constexpr float kEffectPeak = 0.8f; // loudest sample of an effect: room for overlaps

// Scales the sound so its largest sample is `peak`.
void normalise(Sound& sound, float peak);
// Short fades at both ends so a one-off sound starts and ends at silence.
void fadeEdges(Sound& sound, float seconds);
// A one-off effect made ready: scaled to `peak`, faded in and out over 2 ms.
Sound finishEffect(Sound sound, float peak = kEffectPeak);
// Closes a loop of `loopSeconds` made of events (steps, notes): whatever sounds past the end
// is added at the start, as it would ring into the next turn of the loop.
void wrapTail(Sound& sound, float loopSeconds);
// Closes a loop of `loopSeconds` of a steady sound (hum, hiss) rendered a little longer: the
// part past the end is cross-faded into the start.
void crossfadeLoop(Sound& sound, float loopSeconds);

} // namespace nf::synth
