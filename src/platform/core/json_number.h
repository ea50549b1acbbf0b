#pragma once
// Reading numbers out of JSON documents that people may have edited by hand: a value is taken
// only when it fits the type it goes into, so nothing is narrowed or overflows on the way.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace nf {

// True when `value` is a JSON integer that `Integer` holds exactly. Floats such as 3.0 are not
// integers here.
template <class Integer> bool isJsonIntegerOf(const nlohmann::json& value) {
    static_assert(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>);
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= max;
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    if constexpr (std::is_signed_v<Integer>)
        return number >= std::numeric_limits<Integer>::min() &&
               number <= std::numeric_limits<Integer>::max();
    else
        return number >= 0 && static_cast<std::uint64_t>(number) <= max;
}

// True when `value` is a JSON integer in int range (so get<int>() is exact).
inline bool isJsonInt(const nlohmann::json& value) {
    return isJsonIntegerOf<int>(value);
}

// True when `value` is a JSON number that rounds to a finite float (so get<float>() is one).
// The shortest text of the largest float, 3.4028235e38, is a little above it and rounds to it.
inline bool isJsonFloat(const nlohmann::json& value) {
    if (!value.is_number())
        return false;
    // Halfway between the largest float and 2^128: anything below rounds to a finite float.
    constexpr double roundsToInfinity = 0x1.ffffffp+127;
    return std::fabs(value.get<double>()) < roundsToInfinity;
}

} // namespace nf
