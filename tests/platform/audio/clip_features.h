#pragma once
// Coarse fingerprints of a clip for telling sounds apart: how its loudness moves over time and
// how its energy spreads over frequency bands.
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

namespace nf::testing {

struct ClipFeatures {
    float length = 0;              // [Units: s]
    std::vector<float> envelope;   // RMS per 5 ms over the first 0.5 s, largest = 1
    std::array<float, 16> bands{}; // share of energy per band, 60 Hz to 16 kHz, sum = 1
};

inline std::vector<float> monoOf(const AudioClip& clip) {
    clip.samples(); // a clip made on a worker: wait for it
    std::vector<float> mono(static_cast<size_t>(clip.frames()));
    for (int i = 0; i < clip.frames(); ++i)
        mono[static_cast<size_t>(i)] = 0.5f * (clip.sample(i, 0) + clip.sample(i, 1));
    return mono;
}

inline void fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.0f * 3.14159265f / static_cast<float>(len);
        const std::complex<float> w(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> wn(1);
            for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

inline ClipFeatures featuresOf(const AudioClip& clip) {
    const std::vector<float> mono = monoOf(clip);
    ClipFeatures f;
    f.length = clip.length();
    constexpr size_t kWindow = 220; // 5 ms
    f.envelope.assign(100, 0.0f);
    for (size_t bin = 0; bin < f.envelope.size(); ++bin) {
        double sum = 0;
        for (size_t i = bin * kWindow; i < (bin + 1) * kWindow && i < mono.size(); ++i)
            sum += mono[i] * mono[i];
        f.envelope[bin] = static_cast<float>(std::sqrt(sum / kWindow));
    }
    const float top = *std::max_element(f.envelope.begin(), f.envelope.end());
    for (float& e : f.envelope)
        e /= top;

    constexpr size_t kFrame = 1024;
    const float binHz = 44100.0f / kFrame;
    for (size_t start = 0; start + kFrame <= mono.size(); start += kFrame / 2) {
        std::vector<std::complex<float>> a(kFrame);
        for (size_t i = 0; i < kFrame; ++i) {
            const float hann = 0.5f - 0.5f * std::cos(2 * 3.14159265f * i / (kFrame - 1));
            a[i] = mono[start + i] * hann;
        }
        fft(a);
        for (size_t k = 1; k < kFrame / 2; ++k) {
            const float hz = binHz * static_cast<float>(k);
            if (hz < 60 || hz >= 16000)
                continue;
            const auto band = static_cast<size_t>(16 * std::log(hz / 60) / std::log(16000.0f / 60));
            f.bands[band] += std::norm(a[k]);
        }
    }
    float total = 0;
    for (float b : f.bands)
        total += b;
    for (float& b : f.bands)
        b /= total;
    return f;
}

// 0 for the same sound; the mean envelope difference, plus half the L1 distance of the band
// shares, plus half the relative difference of the lengths.
inline float distance(const ClipFeatures& a, const ClipFeatures& b) {
    float env = 0;
    for (size_t i = 0; i < a.envelope.size(); ++i)
        env += std::abs(a.envelope[i] - b.envelope[i]);
    env /= static_cast<float>(a.envelope.size());
    float spread = 0;
    for (size_t i = 0; i < a.bands.size(); ++i)
        spread += std::abs(a.bands[i] - b.bands[i]);
    const float lengths = std::abs(a.length - b.length) / std::max(a.length, b.length);
    return env + 0.5f * spread + 0.5f * lengths;
}

} // namespace nf::testing
