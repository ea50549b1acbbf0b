/*
 * Decides when a suspended coroutine may go on, and continues it. Awaiting one of the wait types
 * records the condition in the promise; ready() tests that record against the times passed in, and
 * resume() runs the coroutine to its next suspension.
 */
#include "platform/time/task.h"

#include "platform/time/time.h"

#include <utility>

namespace nf {

std::suspend_always Task::promise_type::await_transform(WaitForSeconds w) {
    // Stored as an absolute time: waiting 2 seconds from game time 10 gives resumeAt 12.
    wait = {Wait::Kind::GameTime, Time::time() + w.seconds, {}};
    return {};
}
std::suspend_always Task::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {Wait::Kind::RealTime, Time::unscaledTime() + w.seconds, {}};
    return {};
}
std::suspend_always Task::promise_type::await_transform(WaitUntil w) {
    wait = {Wait::Kind::Until, 0, std::move(w.done)};
    return {};
}
std::suspend_always Task::promise_type::await_transform(NextFrame) {
    wait = {Wait::Kind::NextFrame, 0, {}};
    return {};
}

bool Task::ready(double gameTime, double realTime, bool gameTimeRuns) const {
    if (done())
        return false;
    const Wait& w = handle_.promise().wait;
    switch (w.kind) {
    case Wait::Kind::None:
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::GameTime:
        return gameTimeRuns && gameTime + kTimeEpsilon >= w.resumeAt;
    case Wait::Kind::RealTime:
        return realTime + kTimeEpsilon >= w.resumeAt;
    case Wait::Kind::Until:
        // An empty condition counts as met, since calling an empty std::function would throw.
        return !w.done || w.done();
    }
    return true;
}

void Task::resume() {
    if (done())
        return;
    // Cleared before resuming, because the coroutine records its next wait while it runs.
    handle_.promise().wait = {};
    handle_.resume();
    if (handle_.promise().error)
        std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
}

} // namespace nf
