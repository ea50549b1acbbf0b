/*
 * Formats amounts with one decimal through locales built by hand, so the results do not depend on
 * which locales the machine has installed. Each hand-made locale is the classic one with its money
 * punctuation replaced, and the cases pass it to formatCurrency by pointer.
 */
#include "platform/core/currency_format.h"

#include <gtest/gtest.h>
#include <locale>
#include <string>

namespace nf::test {
namespace {

// A locale's money punctuation, as a device would give it.
class Punctuation : public std::moneypunct<char> {
public:
    Punctuation(std::string symbol, char point, char separator, pattern format)
        : symbol_(std::move(symbol)), point_(point), separator_(separator), format_(format) {}

protected:
    std::string do_curr_symbol() const override { return symbol_; }
    char do_decimal_point() const override { return point_; }
    char do_thousands_sep() const override { return separator_; }
    // A single char of value 3, not the digit '3': groups of three digits, repeated to the left,
    // so 1234567 becomes 1,234,567.
    std::string do_grouping() const override { return "\3"; }
    pattern do_pos_format() const override { return format_; }

private:
    std::string symbol_;
    char point_, separator_;
    pattern format_;
};

// The locale takes ownership of the facet and deletes it with the last copy that uses it, so pass
// a fresh one from new and never delete it.
std::locale with(Punctuation* punctuation) {
    return std::locale(std::locale::classic(), punctuation);
}

TEST(CurrencyFormat, WritesTheLocalesSymbolGroupingAndPointWithOneDecimal) {
    using Base = std::money_base;
    const std::locale dollars =
        with(new Punctuation("$", '.', ',', {{Base::symbol, Base::sign, Base::value, Base::none}}));
    const std::locale euros = with(new Punctuation(
        "\u20ac", ',', '.', {{Base::value, Base::space, Base::symbol, Base::none}}));
    // As C.UTF-8 gives it: no symbol, no separator, and no layout at all.
    const std::locale unset =
        with(new Punctuation("", '.', ',', {{Base::none, Base::none, Base::none, Base::none}}));
    struct Case {
        double amount;
        const std::locale* locale;
        const char* written;
    };
    const std::locale plain = std::locale::classic();
    // The last amount is exact in binary and lies halfway between two results; it is expected to
    // go to the even digit, .2 and not .3. The unset locale must still give a grouped number
    // although its layout names no place for the value.
    const Case cases[] = {
        {15000, &plain, "15000.0"},
        {7900, &plain, "7900.0"},
        {15000, &dollars, "$15,000.0"},
        {10250, &euros, "10.250,0 \u20ac"},
        {500, &dollars, "$500.0"},
        {2500, &unset, "2,500.0"},
        {1234567.25, &dollars, "$1,234,567.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCurrency(c.amount, 1, *c.locale), c.written) << c.amount;
}

} // namespace
} // namespace nf::test
