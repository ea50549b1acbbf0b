#pragma once
// Waiting tasks: C++20 coroutines owned by a component.
//
//   nf::Task Soldier::respawnLater() {
//       co_await nf::WaitForSeconds{3};          // game time: stops while the time scale is 0
//       co_await nf::WaitUntil{[this] { return request.done(); }};
//       co_await nf::NextFrame{};
//       ...
//   }
//   startCoroutine(respawnLater());
//
// A task runs at once up to its first wait, then resumes after the frame ticks of the frame in
// which its wait is over. It dies with its component; it never resumes on a dead object.
#include <coroutine>
#include <exception>
#include <functional>

namespace nf {

struct WaitForSeconds {
    float seconds; // [Units: s] of game time
};
struct WaitForSecondsRealtime {
    float seconds; // [Units: s] of real time, also while the time scale is 0
};
struct WaitUntil {
    std::function<bool()> done;
};
struct NextFrame {};

class Task {
public:
    struct Wait {
        enum class Kind { None, GameTime, RealTime, Until, NextFrame } kind = Kind::None;
        double resumeAt = 0; // [Units: s] game or real time, by kind
        std::function<bool()> done;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(NextFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // True when the wait is over (given game and real time now).
    bool ready(double gameTime, double realTime, bool gameTimeRuns) const;
    // Runs to the next wait or the end; an exception inside the task is rethrown here.
    void resume();

private:
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

} // namespace nf
