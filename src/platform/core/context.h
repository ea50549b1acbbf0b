#pragma once
// What would otherwise be process-wide in a game (input, screen, quality and sound settings, the
// random source, the stores, the data directory, the asset cache, services) lives in one context,
// owned by the Engine. The static facades game code calls (Input, Screen, random(), ...) keep
// their state in the current context, so two engines in one process share none of it, and a
// new engine starts from the defaults.
//
// Each facade keeps its own state type in its .cpp and asks `context().get<State>()`; the state
// is made on first use and goes with its context, last made first.
#include <cstddef>
#include <memory>
#include <vector>

namespace nf {

class Context {
public:
    Context() = default;
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    template <class T> T& get() {
        const size_t slot = slotOf<T>();
        if (slot >= slots_.size())
            slots_.resize(slot + 1);
        if (!slots_[slot]) {
            auto made = std::make_unique<Holder<T>>();
            slots_[slot] = made.get();
            made_.push_back(std::move(made));
        }
        return static_cast<Holder<T>*>(slots_[slot])->value;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T> struct Holder : Slot { T value{}; };
    // A number per state type, the same in every context.
    static size_t nextSlot();
    template <class T> static size_t slotOf() {
        static const size_t slot = nextSlot();
        return slot;
    }

    std::vector<Slot*> slots_;                // by slot number; null: not made yet
    std::vector<std::unique_ptr<Slot>> made_; // in the order made
};

// The running engine's context; without one (start-up, tools), the start-up context.
Context& context();
// The context of the process before (and between) engines: what the command line chose.
Context& startUpContext();
// Makes `next` current (null: the process's own again); returns the one it replaces.
Context* makeContextCurrent(Context* next);

// Makes a context current for its own life, then the one it replaced again.
class ContextScope {
public:
    explicit ContextScope(Context& context) : previous_(makeContextCurrent(&context)) {}
    ~ContextScope() { makeContextCurrent(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context* previous_;
};

// A pointer kept in the current context, for a static member that game code reads and sets as
// a plain pointer (`if (Service* s = Service::active)`), so each engine has its own.
template <class T> class ContextPointer {
public:
    operator T*() const { return slot(); }
    T* operator->() const { return slot(); }
    ContextPointer& operator=(T* pointer) {
        slot() = pointer;
        return *this;
    }

private:
    struct Slot {
        T* pointer = nullptr;
    };
    static T*& slot() { return context().get<Slot>().pointer; }
};

} // namespace nf
