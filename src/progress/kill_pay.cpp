/*
 * Turns a pay range into one amount; the streak multiplier is left to callers.
 */
#include "progress/kill_pay.h"

#include "platform/core/random.h"

namespace progress {

int drawPay(PayRange range) {
    return nf::random().range(range.from, range.to);
}

} // namespace progress
