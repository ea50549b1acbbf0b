#include "persistence/nrbf_cursor.h"

namespace nrbf {

void Cursor::fail(const std::string& message) const {
    throw FormatError("at byte " + std::to_string(pieceStart_) + ": " + message);
}

void Cursor::begin(std::size_t count) {
    pieceStart_ = offset_;
    if (count > remaining())
        fail("the data ends early (" + std::to_string(count) + " more bytes needed, " +
             std::to_string(remaining()) + " left)");
}

std::uint8_t Cursor::byte() {
    begin(1);
    return bytes_[offset_++];
}

std::uint64_t Cursor::littleEndian(std::size_t size) {
    begin(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += size;
    return value;
}

std::int32_t Cursor::int32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4)));
}

void Cursor::skip(std::size_t count) {
    begin(count);
    offset_ += count;
}

std::string Cursor::string(std::size_t maxBytes) {
    // The length is 7 bits per byte, low groups first; a set high bit means another byte follows.
    // Five bytes carry a non-negative int32, so the fifth may only use its low three bits.
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t b = byte();
        if (i == 4 && b > 0x07) {
            pieceStart_ = start;
            fail("malformed string length");
        }
        length |= std::uint32_t{b & 0x7Fu} << (7 * i);
        if ((b & 0x80) == 0)
            break;
    }
    if (length > maxBytes) {
        pieceStart_ = start;
        fail("a string of " + std::to_string(length) + " bytes, more than the " +
             std::to_string(maxBytes) + " allowed");
    }
    begin(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

} // namespace nrbf
