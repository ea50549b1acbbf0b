#pragma once
// Delayed calls by name and waiting tasks of all components, run once per frame after the
// frame ticks. Calls are kept in a heap by due time, so a frame with nothing due costs nothing
// however many calls are pending.
#include "platform/time/task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nf {

class Component;

struct InvokeEntry {
    Component* owner = nullptr;
    std::string method;
    std::function<void(Component&)> call;
    double due = 0;   // [Units: s] game time of the next call
    float period = 0; // [Units: s] between repeated calls; 0 = once
    bool repeating = false;
    bool cancelled = false;
    bool finished = false;
    std::uint64_t order = 0; // calls due at the same time run in the order they were asked for
};

struct TaskSlot {
    Component* owner = nullptr;
    Task task;
};

class Scheduler {
public:
    void add(std::shared_ptr<InvokeEntry> entry);
    void add(std::shared_ptr<TaskSlot> slot);
    // Runs every call and task whose time has come, calls in the order of their due times. A
    // repeating call runs at most once a tick, however short its period; one that fell behind
    // catches up a run a tick. What is asked for during a tick waits for the next one.
    // `gameTimeRuns` is false at time scale 0: then no delayed call runs and no timed wait ends.
    void tick(double gameTime, double realTime, bool gameTimeRuns);
    // Delayed calls waiting in the heap (cancelled ones leave it when their time comes).
    size_t pendingCalls() const { return heap_.size(); }
    // Waiting tasks whose component is still there.
    size_t waitingTasks() const;

private:
    void runDueCalls(double gameTime);
    void runTasks(double gameTime, double realTime, bool gameTimeRuns);

    // The due time and order sit beside the entry, so sifting the heap reads no entries.
    struct Pending {
        double due;
        std::uint64_t order;
        std::shared_ptr<InvokeEntry> entry;
    };
    std::vector<Pending> heap_;
    std::vector<std::weak_ptr<TaskSlot>> tasks_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace nf
