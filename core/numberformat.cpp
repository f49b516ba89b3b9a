// SPDX-License-Identifier: MIT
#include "core/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vornel {

// Rounds doubles and turns them into display text and back, keeping no state between calls. The
// scaled roundings all rest on roundHalfEven, whose result does not depend on the floating-point
// rounding mode. The general form takes its digits from the C library and places the separator
// itself; the fixed form scales to a whole number and falls back to the general one when that
// number will not fit. A shown coefficient passes through both writing and reading, so
// parseGeneral must accept what formatGeneral writes for the same separator.
double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every double with a fraction
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    // An exact half goes to whichever neighbour is even. For -2.5, below is -3 and fmod gives -1,
    // not 0, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double roundToThousandths(double value)
{
    return roundHalfEven(value * 1000.0) / 1000.0;
}

std::optional<std::int16_t> toInt16HalfEven(double value)
{
    const double whole = roundHalfEven(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // Rounding has already happened: 32767.5 became 32768 and is refused, while -32768.5 became
    // -32768 and passes.
    if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
          whole <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<double> toSinglePrecision(double value)
{
    // The range is tested before the cast, because the language does not define narrowing a double
    // that lies beyond float's range.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<double>(static_cast<float>(value));
}

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    // Fifteen digits hide binary noise: 0.30000000000000004 is written as 0.3.
    return formatSignificant(value, 15, decimalSeparator);
}

std::string formatSignificant(double value, int significantDigits,
                              std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    // Negative zero also compares equal here, so it loses its sign instead of coming out as "-0".
    if (value == 0.0)
        return "0";

    // The significant digits, correctly rounded by the C library: "-d.dddddddddddddde+XX".
    // The C library writes its own locale's decimal point (a comma once the program has taken
    // the user's locale), so only the digits are kept.
    char buffer[40];
    // %e counts the digits after the point, one fewer than the significant digits.
    const int precision = std::clamp(significantDigits, 1, 15) - 1;
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    const std::string_view scientific(buffer, static_cast<std::size_t>(length));
    const bool negative = scientific.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = scientific.find('e');

    std::string digits;
    for (std::size_t k = start; k < ePos; ++k) {
        if (scientific[k] >= '0' && scientific[k] <= '9')
            digits.push_back(scientific[k]);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Read after rounding, so a carry is already in it: 9.999 to three digits gives 1.00e+01,
    // hence exponent 1 and the text "10".
    const int exponent = std::atoi(buffer + ePos + 1);

    // Built by appending only: GCC 12 misreports string concatenations here (-Wrestrict).
    std::string text;
    if (negative)
        text.push_back('-');
    // For 0.00125 the digits are 125 and the exponent -3, so two zeros go between the separator
    // and the digits.
    if (exponent < 0) {
        text.push_back('0');
        text.append(decimalSeparator);
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // Trailing zeros stripped earlier are put back where they hold integer places: 1200 has
        // digits 12 and four integer places.
        if (digits.size() <= integerDigits) {
            text.append(digits);
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text.append(decimalSeparator);
            text.append(digits, integerDigits, std::string::npos);
        }
    }
    return text;
}

std::optional<double> parseGeneral(std::string_view text, std::string_view decimalSeparator)
{
    // Only the given separator may stand between the digits.
    if (decimalSeparator != "." && text.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string plain;
    // An empty separator would be found at position 0, so it is treated as absent.
    const auto pos =
        decimalSeparator.empty() ? std::string_view::npos : text.find(decimalSeparator);
    if (pos == std::string_view::npos) {
        plain.assign(text);
    } else {
        plain.assign(text.substr(0, pos));
        plain.push_back('.');
        plain.append(text.substr(pos + decimalSeparator.size()));
    }
    double value = 0.0;
    const char *first = plain.data();
    const char *last = plain.data() + plain.size();
    // Only the first separator was replaced, so a second one stops the scan early and the end test
    // refuses the text. The fixed format likewise leaves an exponent unread.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || plain.empty())
        return std::nullopt;
    return value;
}

std::string shownCoefficient(double r, std::string_view decimalSeparator)
{
    const std::string written = formatGeneral(r / 1000.0, decimalSeparator);
    const auto readBack = parseGeneral(written, decimalSeparator);
    // A non-finite r gives an empty text, which does not parse and is returned as it is.
    if (!readBack)
        return written;
    return formatGeneral(roundToThousandths(*readBack), decimalSeparator);
}

double shownCoefficientValue(double r)
{
    return parseGeneral(shownCoefficient(r, "."), ".").value_or(0.0);
}

namespace {

double powerOfTen(int decimals)
{
    // Powers of ten up to the fifteenth are exact in a double, so the repeated multiplication adds
    // no error.
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    return scale;
}

} // namespace

std::string formatFixed(double value, int decimals, std::string_view decimalSeparator)
{
    decimals = std::clamp(decimals, 0, 15);
    // The scaled digits must be a whole number a double holds exactly, below 2^53: a value too
    // large for its decimals keeps as many as fit (at 10^15 a k of 1,000000000000004 in fifteen
    // decimals had fallen back to fifteen significant digits, «1», beside «не обеспечена»), and
    // one too large for any is written in the general form.
    constexpr double exactWhole = 9007199254740992.0;
    double scale = powerOfTen(decimals);
    double scaled = roundHalfEven(value * scale);
    // The negated test also holds for NaN and infinity, which run down to zero decimals and then
    // leave through the general form. One million asked for ten decimals keeps nine.
    while (decimals > 0 && !(scaled < exactWhole)) {
        --decimals;
        scale = powerOfTen(decimals);
        scaled = roundHalfEven(value * scale);
    }
    if (!(scaled >= 0 && scaled < exactWhole))
        return formatGeneral(value, decimalSeparator);
    const auto whole = static_cast<long long>(scaled);
    const auto unit = static_cast<long long>(scale);
    std::string text = std::to_string(whole / unit);
    if (decimals > 0) {
        const std::string fraction = std::to_string(whole % unit);
        text.append(decimalSeparator);
        // The remainder has lost its leading zeros: 80.05 with three decimals leaves 50 of 80050,
        // and one zero restores "050".
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text.append(fraction);
    }
    return text;
}

std::string slendernessText(double lambda, std::string_view decimalSeparator)
{
    return formatFixed(lambda, 2, decimalSeparator);
}

std::string conditionalSlendernessText(double lambdaBar, std::string_view decimalSeparator)
{
    return formatFixed(lambdaBar, 3, decimalSeparator);
}

std::string utilisationText(double k, std::string_view decimalSeparator)
{
    const bool above = k > 1;
    for (int decimals = 3; decimals <= 15; ++decimals) {
        const double scale = powerOfTen(decimals);
        // Tries the rounding formatFixed will make: 1.0004 gives 1 at three decimals, then 1.0004
        // at four, which is above 1 as k is. The comparison is strict, so 0.9996 is content with
        // "1,000".
        if ((roundHalfEven(k * scale) / scale > 1) == above)
            return formatFixed(k, decimals, decimalSeparator);
    }
    // Closer to 1 than fifteen decimals tell.
    return formatShortest(k, decimalSeparator);
}

std::string formatShortest(double value, std::string_view decimalSeparator)
{
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back exactly, with a point
    // whatever the locale; the loop swaps that point for the separator.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text;
    for (const char *c = buffer; error == std::errc() && c != end; ++c) {
        if (*c == '.')
            text.append(decimalSeparator);
        else
            text.push_back(*c);
    }
    return text;
}

int decimalsShown(std::string_view text, std::string_view decimalSeparator)
{
    const auto at = decimalSeparator.empty() ? std::string_view::npos : text.find(decimalSeparator);
    if (at == std::string_view::npos)
        return 0;
    // Counts every byte after the first separator, whose own length is taken off: 5 - 2 - 1 = 2
    // for "62,44".
    return static_cast<int>(text.size() - at - decimalSeparator.size());
}

} // namespace vornel
