#pragma once
// The world lock: while a pass walks the engine's lists (a tick of every component, the physics
// step with its contact callbacks, delayed calls and waiting tasks), structural changes are not
// made at once but queued, and the engine applies them in the order they were asked for at the
// flush after that pass. So every component is called exactly once per pass, whatever its
// neighbours create, destroy, activate or move. The physics and navigation worlds ask the same
// lock before they add or remove a body, collider or agent.
#include <functional>
#include <vector>

namespace nf {

class WorldLock {
public:
    bool locked() const { return depth_ > 0; }

    // Runs `change` now, or at the next flush while the world is locked.
    void apply(std::function<void()> change);
    // Runs the queued changes in order; changes they ask for run after them, in turn.
    void flush();
    size_t pending() const { return queue_.size(); }

    // Holds the lock for the life of the scope (scopes nest).
    class Scope {
    public:
        explicit Scope(WorldLock& lock) : lock_(lock) { ++lock_.depth_; }
        ~Scope() { --lock_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WorldLock& lock_;
    };

private:
    std::vector<std::function<void()>> queue_;
    int depth_ = 0;
};

} // namespace nf
