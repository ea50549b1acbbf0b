#pragma once
// A 64-bit FNV-1a hash of bytes: the cache key of built meshes and the check that a cached mesh
// reads back intact. Not for security; the same bytes give the same value on every run.
#include <cstdint>
#include <span>
#include <type_traits>

namespace nf {

class NavHash {
public:
    void add(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            value_ ^= b;
            value_ *= 0x100000001b3ull;
        }
    }
    template <class T> void addValues(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        add({reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()});
    }
    template <class T> void addValue(const T& value) { addValues(std::span<const T>(&value, 1)); }

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

} // namespace nf
