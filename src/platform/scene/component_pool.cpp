#include "platform/scene/component_pool.h"

#include <array>
#include <new>
#include <vector>

namespace nf {
namespace {

constexpr std::size_t kGranule = 16;           // [Units: bytes] size classes step
constexpr std::size_t kLargest = 1024;         // [Units: bytes] larger ones use new
constexpr std::size_t kSlabBytes = 256 * 1024; // [Units: bytes] carved into blocks
constexpr std::size_t kClasses = kLargest / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kClasses> free{};
    std::vector<std::byte*> slabs; // never returned: components come and go with scenes
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;

    void* take(std::size_t cls) {
        if (FreeBlock* block = free[cls]) {
            free[cls] = block->next;
            return block;
        }
        const std::size_t bytes = (cls + 1) * kGranule;
        if (static_cast<std::size_t>(end - cursor) < bytes) {
            slabs.push_back(
                static_cast<std::byte*>(::operator new (kSlabBytes, std::align_val_t{kGranule})));
            cursor = slabs.back();
            end = cursor + kSlabBytes;
        }
        void* block = cursor;
        cursor += bytes;
        return block;
    }
};

Pool& pool() {
    static Pool* shared = new Pool; // outlives every static component (never destroyed)
    return *shared;
}

std::size_t sizeClass(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// Under AddressSanitizer every component comes from the ordinary heap, so that a component used
// after it was destroyed is reported instead of reading a recycled block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

} // namespace

void* allocateComponentMemory(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest)
        return ::operator new(size);
    return pool().take(sizeClass(size));
}

void releaseComponentMemory(void* block, std::size_t size) {
    if (!block)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool().free[sizeClass(size)];
    pool().free[sizeClass(size)] = freed;
}

} // namespace nf
