#include "platform/scene/scheduler.h"

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

#include <algorithm>

namespace nf {
namespace {
// std::*_heap keep the largest on top: "later" is the larger.
template <class P> bool later(const P& a, const P& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
} // namespace

void Scheduler::add(std::shared_ptr<InvokeEntry> entry) {
    entry->order = nextOrder_++;
    heap_.push_back({entry->due, entry->order, std::move(entry)});
    std::push_heap(heap_.begin(), heap_.end(), later<Pending>);
}

void Scheduler::add(std::shared_ptr<TaskSlot> slot) {
    tasks_.push_back(slot);
}

size_t Scheduler::waitingTasks() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(),
                      [](const std::weak_ptr<TaskSlot>& w) { return !w.expired(); }));
}

void Scheduler::tick(double gameTime, double realTime, bool gameTimeRuns) {
    if (gameTimeRuns)
        runDueCalls(gameTime);
    runTasks(gameTime, realTime, gameTimeRuns);
}

void Scheduler::runDueCalls(double gameTime) {
    // Calls asked for during this pass wait for the next one, and a repeating call runs at most
    // once a pass even when its period is shorter than the frame: both are held back until the
    // pass ends, so they cannot stand in front of the calls still due behind them.
    const std::uint64_t orderLimit = nextOrder_;
    std::vector<Pending> heldBack;
    std::vector<std::shared_ptr<InvokeEntry>> repeats;
    // Cancelled calls on top leave before their time, so the heap holds few dead entries.
    while (!heap_.empty() &&
           (heap_.front().entry->cancelled || heap_.front().due <= gameTime + kTimeEpsilon)) {
        std::pop_heap(heap_.begin(), heap_.end(), later<Pending>);
        Pending due = std::move(heap_.back());
        heap_.pop_back();
        if (due.entry->cancelled)
            continue;
        if (due.order >= orderLimit) {
            heldBack.push_back(std::move(due));
            continue;
        }
        InvokeEntry& entry = *due.entry;
        if (!entry.repeating)
            entry.finished = true;
        entry.call(*entry.owner);
        // The call may have cancelled itself or destroyed its owner (which cancels too).
        if (entry.repeating && !entry.cancelled) {
            // A call that fell behind keeps its schedule and catches up one run a pass.
            entry.due += std::max(entry.period, 0.0001f);
            repeats.push_back(std::move(due.entry));
        }
    }
    for (Pending& pending : heldBack) {
        heap_.push_back(std::move(pending));
        std::push_heap(heap_.begin(), heap_.end(), later<Pending>);
    }
    for (std::shared_ptr<InvokeEntry>& entry : repeats)
        add(std::move(entry));
}

void Scheduler::runTasks(double gameTime, double realTime, bool gameTimeRuns) {
    // Tasks started during this pass run from the next frame.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TaskSlot> slot = tasks_[i].lock();
        if (!slot || !slot->task.ready(gameTime, realTime, gameTimeRuns))
            continue;
        try {
            slot->task.resume();
        } catch (const std::exception& e) {
            logError(std::string("waiting task failed: ") + e.what());
        }
        if (slot->task.done())
            std::erase(slot->owner->tasks_, slot);
    }
    std::erase_if(tasks_, [](const std::weak_ptr<TaskSlot>& w) {
        auto s = w.lock();
        return !s || s->task.done();
    });
}

} // namespace nf
