/*
 * Builds weapon sounds sample by sample from filtered noise, ringing partials and low sines, each
 * shaped by its own envelope. Noise, filters and oscillators carry state from one sample to the
 * next, so they are created anew for each sound and stepped in time order. Fixed seeds make a
 * sound come out the same each time it is built.
 */
#include "sounds/weapon_sounds.h"

#include <algorithm>
#include <cmath>

namespace sounds {

using namespace nf::synth;

namespace {

// A short metallic knock: a struck part with a little noise, for clicks and clacks.
struct Knock {
    Knock(std::uint32_t seed, float bandHz) : noise(seed), band(bandHz, 3) {}
    // Call once per sample, even ahead of the knock's own start: each call draws noise and
    // advances the filter. The noise fades with half the time constant of the ring, so the metal
    // tone outlasts the click.
    float at(float t, std::initializer_list<float> partialsHz, float tau) {
        return ring(t, partialsHz, tau) + 1.5f * band(noise.next()) * decay(t, tau * 0.5f);
    }
    Noise noise;
    BandPass band;
};

// Sliding metal on metal: band-limited noise under a bump.
struct Scrape {
    Scrape(std::uint32_t seed, float bandHz) : noise(seed), band(bandHz, 2) {}
    float at(float t, float start, float length) {
        return band(noise.next()) * hump(t, start, length);
    }
    Noise noise;
    BandPass band;
};

} // namespace

// One noise draw per sample feeds the crack, body and echo filters, so the layers come from the
// same burst; the body filter cuts at a quarter of the crack's frequency, 1750 Hz for 7000. A
// thumpHz of 90 starts at 180 Hz and is near 123 Hz after 30 ms.
Sound gunshot(const ShotTone& p) {
    Noise noise(p.seed);
    LowPass crack(p.cutoffHz);
    LowPass body(p.cutoffHz * 0.25f);
    BandPass echo(700, 1.2f);
    Oscillator thump;
    return finishEffect(render(p.seconds, [&](float t) {
        const float w = noise.next();
        // The thump falls an octave in its first 30 ms, like a pressure wave leaving the barrel.
        const float thumpHz = p.thumpHz * (1 + std::exp(-t / 0.03f));
        return crack(w) * strike(t, 0.0005f, p.crackTau) +
               0.8f * body(w) * strike(t, 0.002f, p.bodyTau) +
               0.9f * thump.sine(thumpHz) * strike(t, 0.002f, p.thumpTau) +
               p.echoLevel * echo(w) * decay(t - 0.03f, p.echoTau);
    }));
}

Sound rocketLaunch() {
    Noise noise(71);
    BandPass whoosh(300, 1.5f);
    LowPass rumble(200);
    Oscillator thump;
    return finishEffect(render(1.2f, [&](float t) {
        // The exhaust rises in pitch as the rocket leaves.
        whoosh.setCenter(300 + 1700 * std::min(t / 0.8f, 1.0f));
        const float w = noise.next();
        return 0.9f * thump.sine(55 * (1 + std::exp(-t / 0.04f))) * strike(t, 0.003f, 0.08f) +
               1.4f * whoosh(w) * strike(t, 0.05f, 0.35f) + 2.0f * rumble(w) * decay(t, 0.5f);
    }));
}

// Renders 0.1 s more than the loop needs, which crossfadeLoop uses to join the end to the start.
// The wobble swings the gain between 0.8 and 1.2 at 6 Hz, six whole cycles in the 1 s loop.
Sound rocketFlight() {
    Noise noise(83);
    BandPass hiss(1200, 0.8f);
    LowPass rumble(150);
    Oscillator wobble;
    Sound s = render(1.1f, [&](float) {
        const float w = noise.next();
        return (1 + 0.2f * wobble.sine(6)) * (hiss(w) + 1.5f * rumble(w));
    });
    crossfadeLoop(s, 1.0f);
    normalise(s, 0.6f);
    return s;
}

Sound explosion() {
    Noise noise(97);
    Noise sparks(101);
    LowPass roar(400);
    LowPass deep(90);
    HighPass blast(2000);
    BandPass crackle(2500, 2);
    Oscillator boom;
    return finishEffect(render(2.0f, [&](float t) {
        const float w = noise.next();
        // Sparse bright pops: the debris settling.
        const float pop = sparks.next() > 0.995f ? 1.0f : 0.0f;
        // The boom slides from 70 Hz towards 30 Hz and is near 45 Hz after 0.15 s.
        return 1.0f * boom.sine(30 + 40 * std::exp(-t / 0.15f)) * strike(t, 0.004f, 0.35f) +
               3.0f * deep(w) * strike(t, 0.01f, 0.5f) + 1.5f * roar(w) * strike(t, 0.01f, 0.6f) +
               0.6f * blast(w) * decay(t, 0.03f) + 2.0f * crackle(pop) * decay(t - 0.1f, 0.8f);
    }));
}

Sound magazineOut() {
    Knock release(111, 4000);
    Scrape slide(113, 2500);
    return finishEffect(render(0.35f, [&](float t) {
        return release.at(t, {2100, 3400, 5200}, 0.008f) + 0.3f * slide.at(t, 0.03f, 0.22f);
    }));
}

Sound magazineIn() {
    Scrape slide(127, 1800);
    Knock seat(131, 2500);
    Oscillator thud;
    return finishEffect(render(0.35f, [&](float t) {
        // The seat and thud are shifted by 0.17 s, the moment the scrape ends, so the magazine
        // slides first and then lands.
        return 0.3f * slide.at(t, 0.0f, 0.17f) + seat.at(t - 0.17f, {1300, 2300, 3900}, 0.015f) +
               0.6f * thud.sine(150) * strike(t - 0.17f, 0.002f, 0.03f);
    }));
}

Sound pump() {
    Knock back(137, 1800);
    Knock forward(139, 2200);
    Scrape slide(149, 1500);
    return finishEffect(render(0.5f, [&](float t) {
        // The back knock comes at 0.02 s, the slide runs from 0.04 to 0.24 s, and the louder
        // forward knock closes the action at 0.25 s.
        return back.at(t - 0.02f, {900, 1600, 2700}, 0.03f) + 0.25f * slide.at(t, 0.04f, 0.2f) +
               1.2f * forward.at(t - 0.25f, {1000, 1750, 2900}, 0.035f);
    }));
}

Sound bolt() {
    Knock back(151, 5000);
    Knock home(157, 4000);
    return finishEffect(render(0.3f, [&](float t) {
        // The second knock follows 90 ms later, lower in pitch and 1.3 times as strong, so the
        // return sounds heavier than the pull.
        return back.at(t, {3000, 4700, 6100}, 0.005f) +
               1.3f * home.at(t - 0.09f, {2600, 4100, 5800}, 0.007f);
    }));
}

} // namespace sounds
