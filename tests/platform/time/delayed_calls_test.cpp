/*
 * Checks calls and coroutines that wait on game time, by stepping an engine in frames of known
 * length and counting what ran. Calls are asked for by method name, so a component's methods must
 * be registered before invoke can find them. Waiting work follows the time scale, ends with its
 * component and runs in due order within a pass. Physics ticks are checked against the same
 * frames, since they too follow scaled time, through an accumulator.
 */
#include "platform/app/platform_setup.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_components.h"
#include "platform/time/task.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace nf::testing {
namespace {

class DelayedCallsTest : public ::testing::Test {
protected:
    Engine engine{platformSetup()};
    // A reference into the engine's scene; it must not be used once its object is destroyed.
    Recorder& recorder = engine.scene().createObject("A").addComponent<Recorder>();

    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
};

TEST_F(DelayedCallsTest, InvokeRunsOnceAfterItsDelay) {
    recorder.invoke("call", 0.1f);
    EXPECT_TRUE(recorder.isInvoking("call"));
    // 4 frames of 0.02 s reach 0.08, short of the 0.1 delay; the fifth reaches it.
    frames(4);
    EXPECT_EQ(recorder.calls, 0);
    frames(1);
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_FALSE(recorder.isInvoking("call"));
    frames(10);
    EXPECT_EQ(recorder.calls, 1);
}

TEST_F(DelayedCallsTest, RepeatingCallRunsEveryPeriodUntilCancelled) {
    recorder.invokeRepeating("call", 0.1f, 0.2f);
    frames(5); // t = 0.1
    EXPECT_EQ(recorder.calls, 1);
    frames(20); // t = 0.3, 0.5
    EXPECT_EQ(recorder.calls, 3);
    recorder.cancelInvoke("call");
    EXPECT_FALSE(recorder.isInvoking("call"));
    // Another 0.4 s, in which the runs due at 0.7 and 0.9 would fall had the cancel not held.
    frames(20);
    EXPECT_EQ(recorder.calls, 3);
}

TEST_F(DelayedCallsTest, RepeatingCallCancelledFromInsideItselfStops) {
    auto& canceller = engine.scene().createObject("B").addComponent<SelfCanceller>();
    canceller.invokeRepeating("tick", 0, 0.02f);
    // The period is one frame, so an uncancelled call would run far more than 3 times. A cancel
    // made during the run must also stop the next run from being queued.
    frames(20);
    EXPECT_EQ(canceller.calls, 3);
    EXPECT_FALSE(canceller.isInvoking("tick"));
}

TEST_F(DelayedCallsTest, CallsStopAtTimeScaleZeroAndGoOnAfter) {
    recorder.invoke("call", 0.05f);
    Time::setTimeScale(0);
    // 50 frames are 1 s of real time, far beyond the 0.05 delay, but no game time passes.
    frames(50);
    EXPECT_EQ(recorder.calls, 0);
    EXPECT_TRUE(recorder.isInvoking("call"));
    EXPECT_EQ(recorder.fixedUpdates, 0) << "physics ticks stop at time scale 0";
    EXPECT_EQ(recorder.updates, 50) << "frame ticks go on at time scale 0";
    Time::setTimeScale(1);
    // The delay counts on from where it stood: game time goes 0.02, 0.04, 0.06, and the third
    // frame passes 0.05.
    frames(3);
    EXPECT_EQ(recorder.calls, 1);
}

// Counts its calls where the count outlives it: a destroyed component cannot be asked.
class CallCounter : public Component {
public:
    // Shared by all instances and kept between tests, so a test must set it to 0 before it counts.
    static inline int calls = 0;
    void call() { ++calls; }
};

// Writes its label into one shared line of runs, so a test reads the order of calls across
// components. With `asksAgain` its first run asks for itself again with no delay.
class Tracer : public Component {
public:
    static inline std::string runs;
    std::string label;
    bool asksAgain = false;
    void step() {
        // No space at the start of the line or after "|", so a frame's labels read "a b" and
        // frames are parted by the bar alone.
        runs += runs.empty() || runs.back() == '|' ? label : " " + label;
        // The flag is cleared before the new request, so the second run does not ask again and the
        // chain ends.
        if (std::exchange(asksAgain, false))
            invoke("step", 0);
    }
};

} // namespace
} // namespace nf::testing

namespace nf::testing {
// Registers the method under the name that invoke takes as a string; a name not registered is
// logged and ignored.
NF_COMPONENT(CallCounter) {
    t.method("call", &CallCounter::call);
}
NF_COMPONENT(Tracer) {
    t.method("step", &Tracer::step);
}
namespace {

struct PassCase {
    const char* name;
    struct Call {
        const char* label;
        float delay;    // [Units: s]
        float period;   // [Units: s] below 0: a call made once
        bool asksAgain; // its first run asks for itself again with no delay
    };
    std::vector<Call> calls;
    const char* runs; // the labels run in each of three 0.02 s frames, frames apart by "|"
};

// A pass runs every call due by its time, each repeating call at most once, in due order.
TEST_F(DelayedCallsTest, APassRunsEveryDueCallOnceInDueOrder) {
    // Frames end at 0.02, 0.04 and 0.06. In the first case "fast" falls due about 20 times a frame
    // but runs once, and "once", due at 0.03, still runs in the second. In the last case the
    // repeat asked at 0.02 waits a frame, while "late" runs in the first although due at 0.020005:
    // a pass allows a small slack for rounding.
    const PassCase cases[] = {
        {"a repeating call faster than the frame holds no later call back",
         {{"fast", 0.001f, 0.001f, false}, {"once", 0.03f, -1, false}},
         "fast|fast once|fast"},
        {"two repeating calls faster than the frame each run once a frame",
         {{"b", 0.005f, 0.001f, false}, {"a", 0.001f, 0.001f, false}, {"once", 0.05f, -1, false}},
         "a b|a b|a b once"},
        {"a call asked with no delay from inside a pass waits for the next and holds none back",
         {{"asker", 0, -1, true}, {"late", 0.020005f, -1, false}},
         "asker late|asker|"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so delays count from its own start and no tracer of an
        // earlier case is still running. The fixture's engine takes no part.
        Engine fresh{platformSetup()};
        // Objects are made in listed order, which need not be due order: "b" is made before "a"
        // but falls due after it.
        for (const PassCase::Call& call : c.calls) {
            Tracer& tracer = fresh.scene().createObject(call.label).addComponent<Tracer>();
            tracer.label = call.label;
            tracer.asksAgain = call.asksAgain;
            if (call.period < 0)
                tracer.invoke("step", call.delay);
            else
                tracer.invokeRepeating("step", call.delay, call.period);
        }
        Tracer::runs.clear();
        for (int frame = 0; frame < 3; ++frame) {
            // The bar goes between frames, not after the last, so a line that ends in "|" means
            // the third frame ran nothing.
            if (frame > 0)
                Tracer::runs += '|';
            fresh.frame(0.02f);
        }
        EXPECT_EQ(Tracer::runs, c.runs);
    }
}

TEST_F(DelayedCallsTest, CallsDieWithTheirComponent) {
    CallCounter& counter = engine.scene().createObject("B").addComponent<CallCounter>();
    CallCounter::calls = 0;
    counter.invokeRepeating("call", 0.1f, 0.02f);
    // Destroyed before any frame. The 10 frames after it last 0.2 s, enough for the first run at
    // 0.1 and several repeats.
    destroy(&counter.gameObject());
    frames(10);
    EXPECT_EQ(CallCounter::calls, 0);
}

TEST_F(DelayedCallsTest, UnknownMethodIsLoggedAndIgnored) {
    LogCapture log;
    recorder.invoke("noSuchMethod", 0);
    // The name is refused when asked for, not when due: nothing is queued and the line is logged
    // before any frame runs.
    EXPECT_FALSE(recorder.isInvoking("noSuchMethod"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("noSuchMethod"), std::string::npos);
}

// The counter is held by reference across both waits, so it must outlive the task. It goes up once
// after each wait, which tells the two resumptions apart.
Task waitThenCount(int& counter, float seconds) {
    co_await WaitForSeconds{seconds};
    ++counter;
    co_await NextFrame{};
    ++counter;
}

TEST_F(DelayedCallsTest, WaitingTaskResumesAfterGameTimeAndStopsAtScaleZero) {
    int counter = 0;
    recorder.startCoroutine(waitThenCount(counter, 0.1f));
    Time::setTimeScale(0);
    frames(20);
    EXPECT_EQ(counter, 0);
    Time::setTimeScale(1);
    // The 20 frames at scale 0 added nothing to the wait: it still takes 4 frames without a result
    // and a fifth to reach 0.1.
    frames(4);
    EXPECT_EQ(counter, 0);
    frames(1);
    EXPECT_EQ(counter, 1);
    frames(1);
    EXPECT_EQ(counter, 2);
}

Task waitUntilFlag(const bool& flag, int& counter) {
    co_await WaitUntil{[&flag] { return flag; }};
    ++counter;
}

TEST_F(DelayedCallsTest, WaitingTaskDiesWithItsComponent) {
    bool flag = false;
    int counter = 0;
    recorder.startCoroutine(waitUntilFlag(flag, counter));
    destroy(&recorder.gameObject());
    // A frame passes between the destruction and the flag, so the condition first holds when the
    // component is already gone. From here on the recorder reference is dead and is not touched.
    frames(1);
    flag = true;
    frames(3);
    EXPECT_EQ(counter, 0);
}

TEST_F(DelayedCallsTest, PhysicsTicksFollowTheAccumulatorWithACap) {
    frames(1, 0.05f); // 2 ticks, 0.01 left over
    EXPECT_EQ(recorder.fixedUpdates, 2);
    frames(1, 0.01f); // 0.02 accumulated: one more
    EXPECT_EQ(recorder.fixedUpdates, 3);
    // 5 s would be 250 ticks of 0.02 s; the engine's maxStepsPerFrame bounds what one frame may
    // run.
    frames(1, 5.0f); // a stall never runs more than the cap
    EXPECT_EQ(recorder.fixedUpdates, 3 + engine.time().maxStepsPerFrame);
}

} // namespace
} // namespace nf::testing
