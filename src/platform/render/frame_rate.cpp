#include "platform/render/frame_rate.h"

#include "platform/core/context.h"

#include <deque>

namespace nf {
namespace {

struct FrameRateState {
    std::deque<double> frames; // [Units: s] when each recent frame was drawn, oldest first
};

FrameRateState& state() {
    return context().get<FrameRateState>();
}

} // namespace

void FrameRate::frameDrawn(double seconds) {
    std::deque<double>& frames = state().frames;
    frames.push_back(seconds);
    // One frame older than the window stays: it starts the first interval inside it.
    while (frames.size() > 2 && frames[1] <= seconds - kWindow)
        frames.pop_front();
}

std::optional<FrameRateFigures> FrameRate::lately() {
    const std::deque<double>& frames = state().frames;
    if (frames.size() < 2 || frames.back() <= frames.front())
        return std::nullopt;
    const double span = frames.back() - frames.front();
    const auto intervals = static_cast<double>(frames.size() - 1);
    FrameRateFigures figures;
    figures.framesPerSecond = static_cast<float>(intervals / span);
    figures.frameMs = static_cast<float>(span / intervals * 1000);
    figures.newest = frames.back();
    return figures;
}

} // namespace nf
