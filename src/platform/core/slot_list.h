#pragma once
// Lists in joining order whose members leave in constant time: a leaver's slot is emptied at
// once (set to null; walkers skip it) and the list is closed up once half its slots are empty,
// so the rest keep their order, which stepping order and so determinism rely on.
#include <cstddef>
#include <vector>

namespace nf {

// Closes up `list` when `emptySlots` is more than half of it, telling each member its new place
// through `setSlot(member, index)`.
template <class Pointer, class SetSlot>
void closeUpSlots(std::vector<Pointer>& list, std::size_t& emptySlots, SetSlot setSlot) {
    if (emptySlots * 2 <= list.size())
        return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        setSlot(*list[i], i);
    emptySlots = 0;
}

} // namespace nf
