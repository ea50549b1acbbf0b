/*
 * Gives components a static view of the clock in the current context's TimeState. Each call looks
 * the state up again, so it follows whichever context is current. The setters clamp what they
 * store, except the target frame rate, which is kept as given since -1 means the display's rate.
 */
#include "platform/time/time.h"

#include "platform/core/context.h"

#include <algorithm>

namespace nf {

// The running engine keeps its clock in its context; before any engine, the start-up context's
// clock stands still at 0.
TimeState& Time::state() {
    return context().get<TimeState>();
}

float Time::deltaTime() {
    const TimeState& t = state();
    return t.inFixedStep ? t.fixedStep : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedStep;
}
void Time::setFixedDeltaTime(float seconds) {
    // The floor keeps the step above 0 for zero or negative input.
    state().fixedStep = std::max(0.0001f, seconds);
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, which stops game time instead of running it backwards.
    state().timeScale = std::clamp(scale, 0.0f, 100.0f);
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}
int Time::vSyncCount() {
    return state().vSyncCount;
}
void Time::setVSyncCount(int count) {
    state().vSyncCount = std::max(0, count);
}
std::int64_t Time::frameCount() {
    return state().frameCount;
}

} // namespace nf
