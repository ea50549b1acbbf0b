#pragma once
// Reading ints out of JSON documents that people may have edited by hand.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace nf {

// True when `value` is a JSON integer that fits in an int (so get<int>() is exact). Floats such
// as 3.0 are not integers here.
inline bool isJsonInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace nf
