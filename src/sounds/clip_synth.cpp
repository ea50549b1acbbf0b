#include "sounds/clip_synth.h"

#include "platform/reflect/assets.h"
#include "sounds/music_loops.h"
#include "sounds/weapon_sounds.h"
#include "sounds/world_sounds.h"

#include <functional>
#include <utility>

namespace {

using nf::synth::Sound;
using sounds::ShotTone;

// clang-format off
//                                   seconds crack  body   cutoff thump  thumpTau echo  echoTau seed
constexpr ShotTone kGlock   = {0.40f, 0.012f, 0.05f, 7000, 160, 0.05f, 0.25f, 0.12f, 11};
constexpr ShotTone kAk      = {0.55f, 0.020f, 0.09f, 3500,  90, 0.08f, 0.35f, 0.18f, 13};
constexpr ShotTone kBenelli = {0.90f, 0.030f, 0.20f, 2200,  55, 0.15f, 0.45f, 0.30f, 17};
constexpr ShotTone kM4      = {0.50f, 0.015f, 0.07f, 5500, 120, 0.06f, 0.30f, 0.15f, 19};
constexpr ShotTone kM249    = {0.60f, 0.025f, 0.11f, 2800,  70, 0.10f, 0.40f, 0.22f, 23};
constexpr ShotTone kUzi     = {0.30f, 0.008f, 0.03f, 8000, 200, 0.03f, 0.15f, 0.08f, 29};
// clang-format on

const std::vector<std::pair<std::string, std::function<Sound()>>>& recipes() {
    static const std::vector<std::pair<std::string, std::function<Sound()>>> table{
        {"shot_glock", [] { return sounds::gunshot(kGlock); }},
        {"shot_ak", [] { return sounds::gunshot(kAk); }},
        {"shot_benelli", [] { return sounds::gunshot(kBenelli); }},
        {"shot_m4", [] { return sounds::gunshot(kM4); }},
        {"shot_m249", [] { return sounds::gunshot(kM249); }},
        {"shot_uzi", [] { return sounds::gunshot(kUzi); }},
        {"shot_rpg", sounds::rocketLaunch},
        {"mag_out", sounds::magazineOut},
        {"mag_in", sounds::magazineIn},
        {"pump", sounds::pump},
        {"bolt", sounds::bolt},
        {"rocket_flight", sounds::rocketFlight},
        {"explosion", sounds::explosion},
        {"footsteps", sounds::footsteps},
        {"jump", sounds::jump},
        {"hit", sounds::hit},
        {"strike", sounds::meleeStrike},
        {"spider", sounds::spider},
        {"alarm", sounds::alarm},
        {"car_motor", sounds::carMotor},
        {"car_crash", sounds::carCrash},
        {"click", sounds::click},
        {"coin", sounds::coin},
        {"pickup", sounds::pickup},
        {"level_up", sounds::levelUp},
    };
    return table;
}

// The music loops take longer to make than the rest together: they are made on a worker, so
// that loading a scene never waits for them (the music comes in a few frames late).
const std::vector<std::pair<std::string, std::function<Sound()>>>& musicRecipes() {
    static const std::vector<std::pair<std::string, std::function<Sound()>>> table{
        {"music_game", sounds::gameMusic},
        {"music_lobby", sounds::lobbyMusic},
    };
    return table;
}

} // namespace

const std::vector<std::string>& synthesisedClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, make] : recipes())
            n.push_back(name);
        for (const auto& [name, make] : musicRecipes())
            n.push_back(name);
        return n;
    }();
    return names;
}

std::shared_ptr<nf::AudioClip> synthesiseClip(const std::string& name) {
    for (const auto& [recipeName, make] : recipes()) {
        if (recipeName != name)
            continue;
        Sound s = make();
        return std::make_shared<nf::AudioClip>(name, s.channels, std::move(s.samples));
    }
    // A copy of the binding: clang 14 cannot capture a structured binding itself.
    for (const auto& [recipeName, make] : musicRecipes())
        if (recipeName == name)
            return std::make_shared<nf::AudioClip>(name, 2, sounds::musicLoopFrames(),
                                                   [make = make] { return make().samples; });
    return nullptr;
}

namespace {
// Scene files name clips in AudioSource fields: the names must be known before any loads.
[[maybe_unused]] const bool kClipNamesInstalled = [] {
    nf::Assets::setMaker<nf::AudioClip>(synthesiseClip);
    return true;
}();
} // namespace
