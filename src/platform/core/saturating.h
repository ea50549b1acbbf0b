#pragma once
// Whole-number sums that stop at the ends of int's range instead of wrapping. Stored balances
// and counters can sit near the limit (a long-played store, a hand-edited file); a payment on
// top must leave them at the limit, never turn them negative.
#include <limits>

namespace nf {

constexpr int addSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace nf
