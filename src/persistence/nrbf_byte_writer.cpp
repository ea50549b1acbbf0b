/*
 * Appends each value to one growing byte vector, lowest byte first, with multi-byte values built
 * from single-byte writes.
 */
#include "persistence/nrbf_byte_writer.h"

#include <bit>

namespace nrbf {

void ByteWriter::int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        byte(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::single(float value) {
    int32(std::bit_cast<std::int32_t>(value));
}

void ByteWriter::string(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 is written as 0xAC 0x02: the low seven bits with the high bit set, then 300
    // >> 7 = 2.
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

} // namespace nrbf
