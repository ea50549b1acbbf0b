#include "platform/core/currency_format.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace nf {

std::locale deviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

namespace {

// The whole part with the locale's separators: `grouping` gives group sizes from the right,
// its last size repeating, as std::numpunct does.
std::string groupDigits(const std::string& digits, const std::string& grouping, char separator) {
    if (grouping.empty() || grouping[0] <= 0)
        return digits;
    std::string grouped;
    size_t group = 0;
    int inGroup = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        grouped.insert(grouped.begin(), digits[i]);
        const int size = grouping[std::min(group, grouping.size() - 1)];
        if (++inGroup == size && i > 0) {
            grouped.insert(grouped.begin(), separator);
            inGroup = 0;
            if (group + 1 < grouping.size())
                ++group;
        }
    }
    return grouped;
}

} // namespace

std::string formatCurrency(double amount, int decimals, const std::locale& locale) {
    const auto& money = std::use_facet<std::moneypunct<char>>(locale);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, amount);
    std::string number = fixed;
    const auto point = number.find('.');
    std::string value =
        groupDigits(number.substr(0, point), money.grouping(), money.thousands_sep());
    if (point != std::string::npos)
        value += money.decimal_point() + number.substr(point + 1);
    std::money_base::pattern format = money.pos_format();
    // A locale that leaves its money layout unset (C.UTF-8 sets every field to "none") gets the
    // C layout: symbol and sign before the value.
    if (std::ranges::find(format.field, std::money_base::value) == std::end(format.field))
        format = {{std::money_base::symbol, std::money_base::sign, std::money_base::none,
                   std::money_base::value}};
    std::string written;
    for (const char part : format.field) {
        switch (part) {
        case std::money_base::symbol:
            written += money.curr_symbol();
            break;
        case std::money_base::sign:
            written += money.positive_sign();
            break;
        case std::money_base::value:
            written += value;
            break;
        case std::money_base::space:
            written += ' ';
            break;
        default:
            break;
        }
    }
    return written;
}

} // namespace nf
