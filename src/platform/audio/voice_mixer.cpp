/*
 * Renders published voices into an output block on the audio thread. publish and withdraw swap a
 * table's copied voice list under the same mutex that mix holds for its whole block, so a block
 * sees one consistent set. Each voice's cursor, keyed by id, outlives those copies and carries
 * position and ear gains from block to block. mix either skips or mixes a voice, forgets cursors
 * not seen in this pass, then limits the sum.
 */
#include "platform/audio/voice_mixer.h"

#include "platform/core/context.h"

#include <algorithm>
#include <cmath>

namespace nf {
namespace {

// A volume change is spread over this many output frames (~3 ms): quick enough to count as
// at once, slow enough not to click.
constexpr size_t kRampFrames = 128;

// What each ear hears of the voice now.
EarGains targetGains(const Voice& v, float master) {
    const float level = v.volume * v.scale * v.place.gain * master;
    const EarGains ears = earGains(v.place.pan);
    return {level * ears.left, level * ears.right};
}

bool silent(EarGains g) {
    return g.left == 0 && g.right == 0;
}

} // namespace

void VoiceMixer::publish(const void* table, const std::vector<Voice>& voices) {
    std::lock_guard lock(mutex_);
    // A copy, so the main thread can go on changing its voices while the mixer reads these.
    published_[table] = voices;
}

void VoiceMixer::withdraw(const void* table) {
    std::lock_guard lock(mutex_);
    published_.erase(table);
}

void VoiceMixer::mix(std::span<float> stereo, int outputRate) {
    std::lock_guard lock(mutex_);
    // Paused: silence, and every voice keeps its place.
    if (controls_.allPaused.load())
        return;
    ++pass_;
    const float master = controls_.masterVolume.load();
    for (const auto& [table, voices] : published_) {
        for (const Voice& v : voices) {
            // A clip still being made is silent; its voice joins in where the game's clock has
            // it by then (the cursor starts from the voice's position once the clip is ready).
            if (!v.clip->ready())
                continue;
            const double start = v.position * v.clip->sampleRate();
            const EarGains target = targetGains(v, master);
            // Position and gain are taken from the voice only the first time its id is seen;
            // afterwards the cursor runs by itself. Starting at the target gain means a new voice
            // begins at full level, without a ramp.
            Cursor& c = cursors_.try_emplace(v.id, Cursor{start, target}).first->second;
            // Marked before the paused check, so a paused or finished voice that is still
            // published keeps its cursor. Otherwise a finished one would get a new cursor and play
            // again.
            c.pass = pass_;
            if (v.paused || c.finished)
                continue;
            // Both must be silent: a voice that has just been turned down still has to be mixed
            // for its ramp to zero.
            if (silent(c.gain) && silent(target))
                skipVoice(v, c, stereo.size() / 2,
                          static_cast<double>(v.pitch) * v.clip->sampleRate() / outputRate);
            else
                mixVoice(v, c, stereo, outputRate, target);
        }
    }
    std::erase_if(cursors_, [this](const auto& entry) { return entry.second.pass != pass_; });
    limiter_.apply(stereo, outputRate);
}

void VoiceMixer::skipVoice(const Voice& v, Cursor& c, size_t outFrames, double step) {
    const auto frames = static_cast<double>(v.clip->frames());
    c.frame += step * static_cast<double>(outFrames);
    if (c.frame < frames)
        return;
    // The remainder is kept rather than reset to 0, so a loop stays in time when it becomes
    // audible again.
    if (v.loop)
        c.frame = std::fmod(c.frame, frames);
    else
        c.finished = true;
}

void VoiceMixer::mixVoice(const Voice& v, Cursor& c, std::span<float> stereo, int outputRate,
                          EarGains targetGain) {
    const AudioClip& clip = *v.clip;
    const int frames = clip.frames();
    // Clip frames per output frame: a 44.1 kHz clip at pitch 2 on a 48 kHz output steps 1.8375.
    const double step = static_cast<double>(v.pitch) * clip.sampleRate() / outputRate;
    const size_t outFrames = stereo.size() / 2;
    const EarGains startGain = c.gain;
    for (size_t i = 0; i < outFrames; ++i, c.frame += step) {
        // Checked before reading, because the previous step may have gone past the end, even in
        // the previous block.
        if (c.frame >= frames) {
            if (!v.loop) {
                c.finished = true;
                break;
            }
            c.frame = std::fmod(c.frame, static_cast<double>(frames));
        }
        const int at = static_cast<int>(c.frame);
        // The last frame blends towards frame 0 in a loop, so the seam is interpolated too; a
        // one-shot blends with itself instead of reading past the end.
        const int next = at + 1 < frames ? at + 1 : (v.loop ? 0 : at);
        const float frac = static_cast<float>(c.frame - at);
        // Counting from i + 1 makes the first frame move already and frame 127 reach the target
        // exactly.
        const float ramp =
            std::min(static_cast<float>(i + 1) / static_cast<float>(kRampFrames), 1.0f);
        const float gains[2] = {startGain.left + (targetGain.left - startGain.left) * ramp,
                                startGain.right + (targetGain.right - startGain.right) * ramp};
        for (int ch = 0; ch < 2; ++ch) {
            const float a = clip.sample(at, ch);
            const float b = clip.sample(next, ch);
            // Added, not assigned, so voices sum with what the buffer already holds.
            stereo[i * 2 + static_cast<size_t>(ch)] +=
                (a + (b - a) * frac) * gains[static_cast<size_t>(ch)];
        }
    }
    c.gain = targetGain;
}

VoiceMixer& outputMixer() {
    return context().get<VoiceMixer>();
}

} // namespace nf
