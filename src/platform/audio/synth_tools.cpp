/*
 * Generates and shapes sample data for sounds built in code. Noise, filters and oscillators carry
 * state from one call to the next, so they must be called once per output sample, in order; the
 * envelope functions depend on nothing but the time passed in. The remaining functions edit a
 * finished buffer in place, by level, edges or loop seam, and count in frames from framesIn,
 * multiplied by the channel count to reach interleaved samples.
 */
#include "platform/audio/synth_tools.h"

#include <algorithm>
#include <cmath>

namespace nf::synth {
namespace {

constexpr float kPi = kTwoPi / 2;

} // namespace

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// The state must not be zero, because shifts and xors of zero stay zero. The constructor replaces
// a zero seed, and no step here turns a non-zero state into zero.
float Noise::next() {
    // xorshift32: fast, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void LowPass::setCutoff(float cutoffHz) {
    // At 1000 Hz and 44.1 kHz this is 1 - exp(-0.142), about 0.13: each sample closes 13% of the
    // gap to the input. The filter's output is kept, so the cutoff can move mid-sound.
    a_ = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
}

void BandPass::setCenter(float centerHz) {
    // Resonator with constant peak gain (the band-pass of the well-known biquad cookbook).
    const float w = kTwoPi * centerHz / kRate;
    const float alpha = std::sin(w) / (2 * q_);
    const float a0 = 1 + alpha;
    // The cookbook's b1 is 0 and its b2 is -b0, so b0 alone is stored and operator() works on x -
    // x2. The sample history is left untouched, which lets the centre sweep.
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
}

float BandPass::operator()(float x) {
    const float y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float Oscillator::advance(float hz) {
    const float p = static_cast<float>(phase_);
    phase_ += static_cast<double>(hz / kRate);
    // Wrapping every step keeps the phase small, so a long sound loses no precision. The phase
    // from before the step is returned, so the first sample is at phase 0.
    phase_ -= std::floor(phase_);
    return p;
}

float Oscillator::sine(float hz) {
    return std::sin(kTwoPi * advance(hz));
}

float Oscillator::softSquare(float hz, int harmonics) {
    const float p = kTwoPi * advance(hz);
    float sum = 0;
    for (int n = 1; n <= harmonics; n += 2)
        sum += std::sin(p * static_cast<float>(n)) / static_cast<float>(n);
    return sum;
}

float Oscillator::triangle(float hz) {
    const float p = advance(hz);
    // Starts at -1, peaks at 1 half way through the cycle (p = 0.5) and falls back.
    return 1 - 4 * std::abs(p - 0.5f);
}

float decay(float t, float tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}

float strike(float t, float attack, float tau) {
    if (t < 0)
        return 0;
    // With an attack of 0 this branch is not taken at t = 0, so nothing divides by zero and the
    // strike starts at 1.
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

float hump(float t, float start, float length) {
    if (t < start || t > start + length)
        return 0;
    const float s = std::sin(kPi * (t - start) / length);
    return s * s;
}

float ring(float t, std::initializer_list<float> partialsHz, float tau) {
    if (t < 0)
        return 0;
    float sum = 0;
    float weight = 1;
    for (float hz : partialsHz) {
        sum += weight * std::sin(kTwoPi * hz * t);
        weight *= 0.7f;
    }
    return sum * std::exp(-t / tau);
}

void normalise(Sound& sound, float peak) {
    float largest = 0;
    for (float s : sound.samples)
        largest = std::max(largest, std::abs(s));
    // A silent or empty sound is left as it is; scaling it would divide by zero.
    if (largest > 0)
        for (float& s : sound.samples)
            s *= peak / largest;
}

void fadeEdges(Sound& sound, float seconds) {
    const int frames = static_cast<int>(sound.samples.size()) / sound.channels;
    // Capped at half the sound so the two fades never overlap. The outermost frame at each end
    // gets gain 0.
    const int fade = std::min(framesIn(seconds), frames / 2);
    for (int i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < sound.channels; ++c) {
            sound.samples[static_cast<size_t>(i * sound.channels + c)] *= g;
            sound.samples[static_cast<size_t>((frames - 1 - i) * sound.channels + c)] *= g;
        }
    }
}

Sound finishEffect(Sound sound, float peak) {
    normalise(sound, peak);
    fadeEdges(sound, 0.002f);
    return sound;
}

void wrapTail(Sound& sound, float loopSeconds) {
    const size_t loop = static_cast<size_t>(framesIn(loopSeconds) * sound.channels);
    // Sample `loop` lands on 0, and a tail longer than a whole turn folds round again. `loop` is a
    // multiple of the channel count, so left stays on left. A sound shorter than the loop is
    // padded with silence by the resize.
    for (size_t i = loop; i < sound.samples.size(); ++i)
        sound.samples[i % loop] += sound.samples[i];
    sound.samples.resize(loop);
}

void crossfadeLoop(Sound& sound, float loopSeconds) {
    const int channels = sound.channels;
    const int loop = framesIn(loopSeconds);
    const int fade = static_cast<int>(sound.samples.size()) / channels - loop;
    for (int i = 0; i < fade; ++i) {
        // Equal-power weights: the steady sound keeps its loudness through the fade.
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the start is replaced entirely by frame `loop`, the one that naturally follows
        // the last frame kept, so the seam is continuous. Half way both weights are about 0.71,
        // and their squares add up to 1.
        const float head = std::sin(w * kPi / 2);
        const float tail = std::cos(w * kPi / 2);
        for (int c = 0; c < channels; ++c) {
            float& s = sound.samples[static_cast<size_t>(i * channels + c)];
            s = s * head + sound.samples[static_cast<size_t>((loop + i) * channels + c)] * tail;
        }
    }
    sound.samples.resize(static_cast<size_t>(loop * channels));
}

} // namespace nf::synth
