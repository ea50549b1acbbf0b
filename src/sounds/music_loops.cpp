#include "sounds/music_loops.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sounds {

using namespace nf::synth;

namespace {

constexpr float kLoopSeconds = 8;    // four bars of 4/4 at 120 bpm
constexpr float kBeat = 0.5f;        // [Units: s]
constexpr float kChordSeconds = 2;   // one chord a bar
constexpr float kTailSeconds = 1.5f; // rendered past the loop and wrapped to its start
constexpr float kMusicPeak = 0.5f;   // background: well under the effects

// A chord of a bar: its bass root and three pad notes. [Units: Hz]
struct Chord {
    float root;
    std::array<float, 3> pad;
};

float midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Chord chord(int root, int a, int b, int c) {
    return {midi(root), {midi(a), midi(b), midi(c)}};
}

// A stereo sound of the loop plus its tail, to be wrapped.
Sound stereoCanvas() {
    Sound s;
    s.channels = 2;
    s.samples.assign(static_cast<size_t>(framesIn(kLoopSeconds + kTailSeconds) * 2), 0.0f);
    return s;
}

// Adds `f(t)` from `start` for `seconds` to one channel mix: `pan` -1 left to 1 right.
template <class F> void addVoice(Sound& s, float start, float seconds, float pan, F f) {
    const int first = framesIn(start);
    const int count = framesIn(seconds);
    const float left = std::sqrt(0.5f * (1 - pan));
    const float right = std::sqrt(0.5f * (1 + pan));
    const int frames = static_cast<int>(s.samples.size()) / 2;
    for (int i = 0; i < count && first + i < frames; ++i) {
        const float v = f(timeOf(i));
        s.samples[static_cast<size_t>((first + i) * 2)] += v * left;
        s.samples[static_cast<size_t>((first + i) * 2 + 1)] += v * right;
    }
}

// A warm pad note: two slightly detuned sines with a soft second harmonic, slow in and out.
void padNote(Sound& s, float start, float hz, float pan) {
    const float hold = kChordSeconds;
    const float release = 0.8f;
    addVoice(s, start, hold + release, pan, [=](float t) {
        const float in = std::min(t / 0.4f, 1.0f);
        const float out = t < hold ? 1.0f : std::max(0.0f, 1 - (t - hold) / release);
        const float tone = std::sin(kTwoPi * hz * t) + std::sin(kTwoPi * hz * 1.003f * t) +
                           0.2f * std::sin(kTwoPi * 2 * hz * t);
        return 0.12f * tone * in * out;
    });
}

void pluck(Sound& s, float start, float hz, float level, float tau, float pan) {
    addVoice(s, start, tau * 6, pan, [=](float t) {
        const float tone = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2 * hz * t);
        return level * tone * strike(t, 0.005f, tau);
    });
}

void hat(Sound& s, float start, Noise& noise, float pan) {
    HighPass bright(6000);
    addVoice(s, start, 0.08f, pan,
             [&](float t) { return 0.08f * bright(noise.next()) * decay(t, 0.015f); });
}

Sound finishLoop(Sound s) {
    wrapTail(s, kLoopSeconds);
    normalise(s, kMusicPeak);
    return s;
}

} // namespace

int musicLoopFrames() {
    return framesIn(kLoopSeconds);
}

Sound gameMusic() {
    // Am, F, Dm, E: dark, but calm enough to play under gunfire.
    const std::array<Chord, 4> chords{chord(45, 57, 60, 64), chord(41, 57, 60, 65),
                                      chord(38, 57, 62, 65), chord(40, 56, 59, 64)};
    Sound s = stereoCanvas();
    Noise noise(307);
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = kChordSeconds * static_cast<float>(bar);
        const Chord& c = chords[static_cast<size_t>(bar)];
        for (int n = 0; n < 3; ++n)
            padNote(s, barStart, c.pad[static_cast<size_t>(n)],
                    -0.5f + 0.5f * static_cast<float>(n));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = barStart + kBeat / 2 * static_cast<float>(eighth);
            pluck(s, at, c.root, eighth % 2 == 0 ? 0.35f : 0.2f, 0.09f, 0);
            if (eighth % 2 == 1)
                hat(s, at, noise, 0.3f);
        }
    }
    return finishLoop(s);
}

Sound lobbyMusic() {
    // Cmaj7, Am7, Fmaj7, G6: bright and unhurried.
    const std::array<Chord, 4> chords{chord(48, 64, 67, 71), chord(45, 64, 67, 72),
                                      chord(41, 64, 69, 72), chord(43, 62, 67, 71)};
    Sound s = stereoCanvas();
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = kChordSeconds * static_cast<float>(bar);
        const Chord& c = chords[static_cast<size_t>(bar)];
        for (int n = 0; n < 3; ++n)
            padNote(s, barStart, c.pad[static_cast<size_t>(n)] / 2,
                    -0.3f + 0.3f * static_cast<float>(n));
        pluck(s, barStart, c.root, 0.4f, 0.4f, 0);
        pluck(s, barStart + 2 * kBeat, c.root, 0.3f, 0.4f, 0);
        // Arpeggio in eighths up and down the chord, an octave above the pad, left and right.
        constexpr int kPattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float hz = c.pad[static_cast<size_t>(kPattern[eighth])] * 2;
            pluck(s, barStart + kBeat / 2 * static_cast<float>(eighth), hz, 0.12f, 0.18f,
                  eighth % 2 == 0 ? -0.4f : 0.4f);
        }
    }
    return finishLoop(s);
}

} // namespace sounds
