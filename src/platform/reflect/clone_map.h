#pragma once
// Originals to copies while instantiate copies a hierarchy: references to objects inside the
// copied hierarchy are pointed at the copy's own objects; references outside stay.
#include "platform/scene/object.h"

#include <unordered_map>

namespace nf {

class CloneMap {
public:
    void add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T> T* map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

} // namespace nf
