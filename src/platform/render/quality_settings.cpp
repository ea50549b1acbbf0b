/*
 * Holds the table of quality levels and the current choice of level and shadows. The choice lives
 * in a `QualityState` fetched from the context, while the table is constant and shared. Shadows
 * are stored apart from the level, so `setShadows` can override them without touching the table;
 * changing the level overwrites that override.
 */
#include "platform/render/quality_settings.h"

#include "platform/core/context.h"

#include <algorithm>

namespace nf {
namespace {

// An index into `levels()`, so reordering or inserting entries there changes which level is the
// default; 3 is "High".
constexpr int kDefaultLevel = 3;

struct QualityState {
    int level = kDefaultLevel;
    // Starts equal to the default level's own shadows, as if `setQualityLevel` had been called
    // with it.
    ShadowQuality shadows = QualitySettings::levels()[kDefaultLevel].shadows;
};

// Asked of the context on every use, with no reference kept between calls.
QualityState& state() {
    return context().get<QualityState>();
}

} // namespace

// Built on the first call, so it is ready even when a `QualityState` is made early. An entry's
// position is its level number.
const std::vector<QualityLevel>& QualitySettings::levels() {
    // Each level costs less than the one above it in every pass.
    static const std::vector<QualityLevel> kLevels{
        {.name = "Very Low",
         .shadows = ShadowQuality::Disable,
         .softShadows = false,
         .shadowResolution = 512,
         .shadowDistance = 0,
         .drawDistance = 150,
         .particleBudget = 200,
         .renderScale = 0.5f,
         .detailError = 0.006f,
         .smallestSize = 0.008f,
         .backdropSize = 1024,
         .perPixelLighting = false,
         .softShadowTaps = 1,
         .maxPointLights = 2,
         .lampHighlights = false},
        {.name = "Low",
         .shadows = ShadowQuality::HardOnly,
         .softShadows = false,
         .shadowResolution = 1024,
         .shadowDistance = 25,
         .drawDistance = 250,
         .particleBudget = 500,
         .renderScale = 0.6f,
         .detailError = 0.004f,
         .smallestSize = 0.006f,
         .backdropSize = 1024,
         .perPixelLighting = false,
         .softShadowTaps = 1,
         .maxPointLights = 4,
         .lampHighlights = false},
        {.name = "Medium",
         .shadows = ShadowQuality::HardOnly,
         .softShadows = false,
         .shadowResolution = 1024,
         .shadowDistance = 40,
         .drawDistance = 400,
         .particleBudget = 1000,
         .renderScale = 0.7f,
         .detailError = 0.003f,
         .smallestSize = 0.005f,
         .backdropSize = 1024,
         .perPixelLighting = true,
         .softShadowTaps = 1,
         .maxPointLights = 4,
         .lampHighlights = false},
        {.name = "High",
         .shadows = ShadowQuality::All,
         .softShadows = true,
         .shadowResolution = 2048,
         .shadowDistance = 60,
         .drawDistance = 600,
         .particleBudget = 2000,
         .renderScale = 0.75f,
         .detailError = 0.002f,
         .smallestSize = 0.004f,
         .backdropSize = 1024,
         .perPixelLighting = true,
         .softShadowTaps = 1,
         .maxPointLights = 6,
         .lampHighlights = false},
        {.name = "Very High",
         .shadows = ShadowQuality::All,
         .softShadows = true,
         .shadowResolution = 2048,
         .shadowDistance = 90,
         .drawDistance = 900,
         .particleBudget = 4000,
         .renderScale = 0.85f,
         .detailError = 0.0015f,
         .smallestSize = 0.003f,
         .backdropSize = 2048,
         .perPixelLighting = true,
         .softShadowTaps = 4,
         .maxPointLights = 8,
         .lampHighlights = true},
        {.name = "Ultra",
         .shadows = ShadowQuality::All,
         .softShadows = true,
         .shadowResolution = 4096,
         .shadowDistance = 130,
         .drawDistance = 1500,
         .particleBudget = 8000,
         .renderScale = 1,
         .detailError = 0.001f,
         .smallestSize = 0.002f,
         .backdropSize = 2048,
         .perPixelLighting = true,
         .softShadowTaps = 4,
         .maxPointLights = 8,
         .lampHighlights = true},
    };
    return kLevels;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> result;
    for (const QualityLevel& level : levels())
        result.push_back(level.name);
    return result;
}

// `current()` indexes the table with this value unchecked, relying on the clamp in
// `setQualityLevel`.
int QualitySettings::qualityLevel() {
    return state().level;
}

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    // An index of 9 becomes 5 ("Ultra") and -1 becomes 0 ("Very Low"). The level must be stored
    // before the next line, because `current()` reads it back to find the new shadows.
    state().level = std::clamp(index, 0, static_cast<int>(levels().size()) - 1);
    state().shadows = current().shadows;
}

ShadowQuality QualitySettings::shadows() {
    return state().shadows;
}

void QualitySettings::setShadows(ShadowQuality shadows) {
    state().shadows = shadows;
}

void QualitySettings::setShadows(bool enabled) {
    // `true` means `All` even on a level whose own choice is lower. Edges still stay hard on
    // "Low", for example, since `softShadows()` also needs the level's flag.
    setShadows(enabled ? ShadowQuality::All : ShadowQuality::Disable);
}

} // namespace nf
