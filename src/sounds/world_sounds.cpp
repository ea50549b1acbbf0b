#include "sounds/world_sounds.h"

#include <algorithm>
#include <cmath>

namespace sounds {

using namespace nf::synth;

namespace {

// One boot on gravel: a heel thud, the crunch under it and a softer toe.
struct Step {
    explicit Step(std::uint32_t seed) : noise(seed), crunch(1500) {}
    float at(float t, float level) {
        const float w = crunch(noise.next());
        return level *
               (0.8f * heel.sine(50 + 30 * std::exp(-t / 0.02f)) * strike(t, 0.003f, 0.025f) +
                1.2f * w * strike(t, 0.003f, 0.04f) + 0.6f * w * strike(t - 0.035f, 0.003f, 0.03f));
    }
    Noise noise;
    LowPass crunch;
    Oscillator heel;
};

// A plain tone with a quick rise and a ringing fall, for chimes and jingles.
float chime(Oscillator& o, float t, float hz, float tau) {
    return (o.sine(hz) + 0.25f * std::sin(kTwoPi * 2 * hz * t)) * strike(t, 0.004f, tau);
}

} // namespace

Sound footsteps() {
    // Two steps a second, left and right a little different; the loop is exactly 1 s.
    Step left(211);
    Step right(223);
    Sound s = render(
        1.3f, [&](float t) { return left.at(t - 0.02f, 1.0f) + right.at(t - 0.52f, 0.85f); });
    wrapTail(s, 1.0f);
    normalise(s, 0.7f);
    return s;
}

Sound jump() {
    Noise noise(227);
    BandPass air(400, 1.5f);
    Oscillator push;
    return finishEffect(render(0.4f, [&](float t) {
        air.setCenter(400 + 1100 * std::min(t / 0.3f, 1.0f));
        return 1.5f * air(noise.next()) * hump(t, 0.0f, 0.3f) +
               0.7f * push.sine(100) * strike(t, 0.003f, 0.03f);
    }));
}

Sound hit() {
    Noise noise(229);
    LowPass dull(800);
    BandPass flesh(400, 1.5f);
    Oscillator thud;
    return finishEffect(render(0.25f, [&](float t) {
        const float w = noise.next();
        return thud.sine(60 + 80 * std::exp(-t / 0.02f)) * strike(t, 0.002f, 0.04f) +
               dull(w) * strike(t, 0.001f, 0.03f) + 0.8f * flesh(w) * strike(t, 0.005f, 0.06f);
    }));
}

Sound meleeStrike() {
    Noise noise(233);
    BandPass swing(2000, 1.5f);
    LowPass impact(900);
    Oscillator thud;
    return finishEffect(render(0.35f, [&](float t) {
        // A blow: the arm swings (falling whoosh), then lands.
        swing.setCenter(2000 - 1400 * std::min(t / 0.15f, 1.0f));
        const float w = noise.next();
        return 1.2f * swing(w) * hump(t, 0.0f, 0.15f) +
               thud.sine(110) * strike(t - 0.15f, 0.002f, 0.04f) +
               impact(w) * strike(t - 0.15f, 0.001f, 0.03f);
    }));
}

Sound spider() {
    Noise noise(239);
    BandPass chitter(4000, 3);
    HighPass hiss(3000);
    return finishEffect(render(0.5f, [&](float t) {
        const float w = noise.next();
        // Clicks at 25 per second over a soft hiss.
        const float clickPhase = std::fmod(t, 0.04f);
        return 2.0f * chitter(w) * decay(clickPhase, 0.004f) * hump(t, 0.0f, 0.5f) +
               0.3f * hiss(w) * hump(t, 0.0f, 0.5f);
    }));
}

Sound alarm() {
    // A two-tone siren: 660 Hz and 880 Hz, a quarter second each, for 2 s.
    Oscillator tone;
    return finishEffect(render(2.0f,
                               [&](float t) {
                                   const float slot = std::fmod(t, 0.5f);
                                   const float hz = slot < 0.25f ? 660.0f : 880.0f;
                                   const float edge = std::min(
                                       {std::fmod(t, 0.25f), 0.25f - std::fmod(t, 0.25f), 0.005f});
                                   return tone.softSquare(hz, 5) * edge / 0.005f;
                               }),
                        0.6f);
}

Sound carMotor() {
    // A firing note of 45 Hz with its harmonics, repeating exactly 45 times in the 1 s loop, over
    // a rumble that is cross-faded into itself. The car raises the pitch with its speed.
    constexpr float kFiringHz = 45;
    Noise noise(241);
    LowPass rumble(180);
    Sound s = render(1.1f, [&](float t) {
        return rumble(noise.next()) * (1 + 0.5f * std::sin(kTwoPi * kFiringHz * t));
    });
    crossfadeLoop(s, 1.0f);
    normalise(s, 0.25f);
    constexpr float kHarmonics[] = {1.0f, 0.6f, 0.45f, 0.2f, 0.15f, 0.08f};
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        float tone = 0;
        for (int k = 1; k <= 6; ++k)
            tone += kHarmonics[k - 1] * std::sin(kTwoPi * kFiringHz * static_cast<float>(k) * t +
                                                 static_cast<float>(k));
        s.samples[i] += 0.2f * tone;
    }
    normalise(s, 0.6f);
    return s;
}

Sound carCrash() {
    Noise noise(251);
    LowPass crunch(3000);
    Oscillator thump;
    return finishEffect(render(1.0f, [&](float t) {
        return 1.5f * crunch(noise.next()) * strike(t, 0.002f, 0.25f) +
               ring(t, {420, 730, 1130, 1690}, 0.3f) + thump.sine(70) * strike(t, 0.003f, 0.1f);
    }));
}

Sound click() {
    Noise noise(257);
    Oscillator blip;
    return finishEffect(render(0.06f,
                               [&](float t) {
                                   return blip.sine(1800) * strike(t, 0.0005f, 0.006f) +
                                          0.5f * noise.next() * decay(t, 0.001f);
                               }),
                        0.6f);
}

Sound coin() {
    // Two quick bell notes, B5 then E6.
    Oscillator low;
    Oscillator high;
    return finishEffect(render(0.35f,
                               [&](float t) {
                                   return (t < 0.08f ? chime(low, t, 988, 0.05f) : 0.0f) +
                                          chime(high, t - 0.08f, 1319, 0.12f);
                               }),
                        0.6f);
}

Sound pickup() {
    Oscillator sweep;
    return finishEffect(render(0.3f,
                               [&](float t) {
                                   const float hz = 500 * std::pow(3.0f, std::min(t / 0.25f, 1.0f));
                                   return sweep.triangle(hz) * strike(t, 0.005f, 0.12f);
                               }),
                        0.6f);
}

Sound levelUp() {
    // An arpeggio C5 E5 G5 C6, the last note held.
    constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    Oscillator voices[4];
    return finishEffect(render(0.9f,
                               [&](float t) {
                                   float sum = 0;
                                   for (int i = 0; i < 4; ++i) {
                                       const float start = 0.1f * static_cast<float>(i);
                                       const float tau = i == 3 ? 0.35f : 0.15f;
                                       sum += voices[i].triangle(kNotes[i]) *
                                              strike(t - start, 0.005f, tau);
                                   }
                                   return sum;
                               }),
                        0.6f);
}

} // namespace sounds
