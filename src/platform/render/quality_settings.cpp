#include "platform/render/quality_settings.h"

#include "platform/core/context.h"

#include <algorithm>

namespace nf {
namespace {

constexpr int kDefaultLevel = 3;

struct QualityState {
    int level = kDefaultLevel;
    ShadowQuality shadows = QualitySettings::levels()[kDefaultLevel].shadows;
};

QualityState& state() {
    return context().get<QualityState>();
}

} // namespace

const std::vector<QualityLevel>& QualitySettings::levels() {
    static const std::vector<QualityLevel> kLevels{
        {"Very Low", ShadowQuality::Disable, false, 512, 0, 150, 200, 0.5f, 0.04f, 0.008f, 1024},
        {"Low", ShadowQuality::HardOnly, false, 1024, 25, 250, 500, 0.6f, 0.03f, 0.006f, 1024},
        {"Medium", ShadowQuality::HardOnly, false, 1024, 40, 400, 1000, 0.7f, 0.025f, 0.005f, 1024},
        {"High", ShadowQuality::All, true, 2048, 60, 600, 2000, 0.75f, 0.02f, 0.004f, 1024},
        {"Very High", ShadowQuality::All, true, 2048, 90, 900, 4000, 0.85f, 0.015f, 0.003f, 2048},
        {"Ultra", ShadowQuality::All, true, 4096, 130, 1500, 8000, 1, 0.01f, 0.002f, 2048},
    };
    return kLevels;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> result;
    for (const QualityLevel& level : levels())
        result.push_back(level.name);
    return result;
}

int QualitySettings::qualityLevel() {
    return state().level;
}

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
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
    setShadows(enabled ? ShadowQuality::All : ShadowQuality::Disable);
}

} // namespace nf
