#pragma once
// Memory for components: small blocks carved from large slabs, one free list per size class.
// Components of a scene then lie close together, so a frame that ticks twenty thousand of them
// walks a few megabytes instead of touching a scattered page per component. Main thread only.
#include <cstddef>

namespace nf {

void* allocateComponentMemory(std::size_t size);
void releaseComponentMemory(void* block, std::size_t size);

} // namespace nf
