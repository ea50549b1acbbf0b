/*
 * Keeps the steps of every point in one list, filtered by point when run and by owner when
 * removed.
 */
#include "platform/scene/hand_offs.h"

namespace nf {

void HandOffs::add(HandOffPoint point, const void* owner, Step step) {
    entries_.push_back({point, owner, std::move(step)});
}

void HandOffs::remove(const void* owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
}

void HandOffs::run(HandOffPoint point, float realSeconds) const {
    // Walks a copy, since a step that adds or removes entries would invalidate iterators into
    // entries_ and could destroy the function being run.
    const std::vector<Entry> steps = entries_;
    for (const Entry& entry : steps)
        if (entry.point == point)
            entry.step(realSeconds);
}

} // namespace nf
