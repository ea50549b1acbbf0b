#pragma once
// Appends the primitive pieces of an MS-NRBF stream: little-endian integers and floats and
// length-prefixed strings.
#include "persistence/nrbf_format.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf {

class ByteWriter {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }
    void binaryType(BinaryType type) { byte(static_cast<std::uint8_t>(type)); }
    void primitiveType(PrimitiveType type) { byte(static_cast<std::uint8_t>(type)); }
    void int32(std::int32_t value);
    // IEEE 754 single precision, bit for bit.
    void single(float value);
    // UTF-8 bytes after their count as a 7-bit variable-length integer (low groups first, high
    // bit set on every byte but the last). The count must fit in an int32.
    void string(std::string_view text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace nrbf
