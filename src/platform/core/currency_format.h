#pragma once
// Amounts of money written as the locale writes them: its currency symbol and where it goes,
// its decimal point, its digit grouping and separator (std::moneypunct), with a chosen number of
// decimal places. In the "C" locale that is the plain number: 15000 -> "15000.0".
#include <locale>
#include <string>

namespace nf {

// The device's locale (from the environment); the "C" locale when it names none that exists.
std::locale deviceLocale();
// `amount` [Limit: >= 0] rounded to `decimals` [Limit: 0 to 6] places.
std::string formatCurrency(double amount, int decimals, const std::locale& locale);

} // namespace nf
