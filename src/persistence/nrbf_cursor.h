#pragma once
// Bounds-checked reading of the primitive pieces of an MS-NRBF stream. Every read that would run
// past the end, and every malformed length, throws FormatError instead.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace nrbf {

// A stream that does not follow the format; what() names the byte offset and the fault.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte();
    std::int32_t int32();
    // `size` bytes (1 to 8) as a little-endian number, zero-extended.
    std::uint64_t littleEndian(std::size_t size);
    // A length-prefixed UTF-8 string of at most `maxBytes` bytes.
    std::string string(std::size_t maxBytes);
    void skip(std::size_t count);

    std::size_t remaining() const { return bytes_.size() - offset_; }
    // Where the next piece starts, counted from the first byte.
    std::size_t offset() const { return offset_; }
    // Throws FormatError for the piece read last (or about to be read, when none was).
    [[noreturn]] void fail(const std::string& message) const;

private:
    // Starts a piece of `count` bytes, failing when fewer are left.
    void begin(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::size_t pieceStart_ = 0;
};

} // namespace nrbf
