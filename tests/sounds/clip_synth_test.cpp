/*
 * Checks the clips that synthesiseClip builds, both directly and through the Assets lookup by name
 * that the game uses. The tests walk the list from synthesisedClipNames, so a new clip is measured
 * for level, length and likeness to the others as soon as it is listed. Two tables steer the rest:
 * the names written out in the first test, and kLoops, which decides whether a clip's ends must
 * join up or fall silent. The last test follows an unknown name through the scene loader to the
 * error it raises.
 */
#include "platform/app/platform_setup.h"
#include "platform/audio/clip_features.h"
#include "platform/reflect/assets.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "sounds/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace nf::testing {
namespace {

// Upper limits on length: effects stay short so overlapping shots and copies removed after
// their clip's length do not pile up; music loops are a few seconds.
constexpr float kMaxEffectSeconds = 2.0f;
constexpr float kMaxMusicSeconds = 8.0f;

// A looping clip has to be entered here; otherwise it is held to silent ends and its seam is not
// checked.
const std::set<std::string> kLoops{"footsteps", "rocket_flight", "car_motor", "music_game",
                                   "music_lobby"};

// The prefix alone picks stereo and the longer limit, so car_motor, though a loop, must be mono
// and at most 2 s.
bool isMusic(const std::string& name) {
    return name.starts_with("music_");
}

// The sign is ignored: samples of -0.8 and 0.5 give 0.8. A NaN is passed over, because std::max
// keeps its first argument when the comparison is false.
float peakOf(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples())
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Averages over the samples of all channels together: 0.3 and -0.4 give sqrt(0.25 / 2), about
// 0.35.
float rmsOf(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples())
        sum += s * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples().size())));
}

TEST(ClipSynthTest, TheGameFindsEveryClipItNamesByName) {
    const std::vector<std::string> needed{
        "shot_glock", "shot_ak",   "shot_benelli", "shot_m4",    "shot_m249",   "shot_uzi",
        "shot_rpg",   "footsteps", "jump",         "mag_out",    "mag_in",      "pump",
        "bolt",       "explosion", "alarm",        "click",      "car_motor",   "coin",
        "pickup",     "hit",       "level_up",     "music_game", "music_lobby", "strike",
        "spider",     "car_crash", "rocket_flight"};
    for (const std::string& name : needed) {
        auto clip = Assets::find<AudioClip>(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        // Compares pointers, not contents: the second lookup must return the very same clip.
        EXPECT_EQ(Assets::find<AudioClip>(name), clip) << name << " is built once and shared";
    }
    // Only the counts are compared, so a clip added to the synthesiser must be added to the names
    // above too.
    EXPECT_EQ(synthesisedClipNames().size(), needed.size()) << "the header lists every clip";
}

TEST(ClipSynthTest, EveryClipIsAudibleShortAndWithinFullScale) {
    for (const std::string& name : synthesisedClipNames()) {
        SCOPED_TRACE(name);
        auto clip = synthesiseClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_EQ(clip->channels(), isMusic(name) ? 2 : 1);
        EXPECT_LE(clip->length(), isMusic(name) ? kMaxMusicSeconds : kMaxEffectSeconds);
        EXPECT_GE(clip->length(), 0.05f);
        EXPECT_GE(peakOf(*clip), 0.3f);
        EXPECT_LE(peakOf(*clip), 1.0f);
        // A single sample of 0.3 in 0.05 s of silence (2205 samples) has an RMS of only about
        // 0.006.
        EXPECT_GE(rmsOf(*clip), 0.02f) << "more than a lone click";
        EXPECT_TRUE(std::all_of(clip->samples().begin(), clip->samples().end(),
                                [](float s) { return std::isfinite(s); }));
    }
}

TEST(ClipSynthTest, SynthesisIsDeterministic) {
    // Renders each clip twice with synthesiseClip; Assets::find would hand back one shared clip
    // and compare it with itself.
    for (const char* name : {"shot_ak", "explosion", "music_game"})
        EXPECT_EQ(synthesiseClip(name)->samples(), synthesiseClip(name)->samples()) << name;
}

TEST(ClipSynthTest, EveryClipSoundsDifferentFromEveryOther) {
    // Two renders of one recipe with different noise seeds are about 0.05 apart; a slightly
    // retuned gun about 0.12.
    constexpr float kMinDistance = 0.25f;
    const auto& names = synthesisedClipNames();
    std::vector<ClipFeatures> features;
    for (const std::string& name : names)
        features.push_back(featuresOf(*synthesiseClip(name)));
    // Starting j after i compares each pair once and no clip with itself.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(distance(features[i], features[j]), kMinDistance)
                << names[i] << " and " << names[j] << " sound alike";
}

TEST(ClipSynthTest, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    for (const std::string& name : kLoops) {
        auto clip = synthesiseClip(name);
        clip->samples(); // the music is made on a worker: wait for it
        for (int ch = 0; ch < clip->channels(); ++ch) {
            std::vector<float> steps;
            for (int i = 0; i + 1 < clip->frames(); ++i)
                steps.push_back(std::abs(clip->sample(i + 1, ch) - clip->sample(i, ch)));
            std::sort(steps.begin(), steps.end());
            // The 99th percentile, not the largest step, so that a few sharp jumps inside the clip
            // cannot excuse a click at the seam: of 1000 sorted steps it takes index 990.
            const float usualStep = steps[steps.size() * 99 / 100];
            // The step heard when playback wraps from the last frame to the first.
            const float seam = std::abs(clip->sample(0, ch) - clip->sample(clip->frames() - 1, ch));
            EXPECT_LE(seam, usualStep) << name << " channel " << ch;
        }
    }
}

TEST(ClipSynthTest, OneOffSoundsStartAndEndInSilence) {
    for (const std::string& name : synthesisedClipNames()) {
        if (kLoops.contains(name))
            continue;
        auto clip = synthesiseClip(name);
        // The clips left here are mono, so the first and last samples are the first and last
        // frames.
        EXPECT_LT(std::abs(clip->samples().front()), 0.01f) << name;
        EXPECT_LT(std::abs(clip->samples().back()), 0.01f) << name;
    }
}

TEST(ClipSynthTest, AnUnknownClipNameIsNullAndStopsTheSceneLoad) {
    EXPECT_EQ(synthesiseClip("shot_laser"), nullptr);
    EXPECT_EQ(Assets::find<AudioClip>("shot_laser"), nullptr);
    Engine engine{platformSetup()};
    try {
        loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
            {"name": "Gun", "components": [{"type": "AudioSource", "clip": "shot_laser"}]}]})"),
                      "gun.json");
        // Reached only if nothing was thrown; an exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "the load went on";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("no asset named \"shot_laser\""), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("gun.json"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace nf::testing
