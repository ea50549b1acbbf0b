#include "platform/scene/world_lock.h"

namespace nf {

void WorldLock::apply(std::function<void()> change) {
    if (locked())
        queue_.push_back(std::move(change));
    else
        change();
}

void WorldLock::flush() {
    // A change may queue more (a flush inside a locked scope): walk by index, the queue grows.
    for (size_t i = 0; i < queue_.size(); ++i) {
        std::function<void()> change = std::move(queue_[i]);
        change();
    }
    queue_.clear();
}

} // namespace nf
