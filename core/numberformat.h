// SPDX-License-Identifier: MIT
#pragma once

// The number conversions the lookups are defined with: rounding half to even, the 16-bit whole
// numbers of table 72, the single-precision inputs of tables 74 and 75, the general number form,
// and the three-decimal text in which a coefficient is shown; and the one writer of each computed
// quantity a report gives (slenderness, conditional slenderness, utilisation), which the window,
// the line, the journal and its files all call, so that a quantity reads alike wherever it
// stands. The decimal separator is always a parameter: which one the user reads and writes is the
// platform layer's business.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4),
// independent of the floating-point environment's rounding mode.
[[nodiscard]] double roundHalfEven(double value);

// Rounds to three decimals as the report tables expect: scales by 1000, rounds half to even,
// divides by 1000.
[[nodiscard]] double roundToThousandths(double value);

// The whole number nearest to `value`, halves to even (14.5 -> 14, 15.5 -> 16). No value outside
// -32768..32767, and none for NaN or infinity.
[[nodiscard]] std::optional<std::int16_t> toInt16HalfEven(double value);

// `value` rounded to single precision and widened back. No value for a non-finite input or one
// beyond the single-precision range.
[[nodiscard]] std::optional<double> toSinglePrecision(double value);

// The general number form: plain decimal notation (never an exponent), a zero before the
// separator, at most 15 significant digits, no trailing zeros. 0.9775 -> "0,9775" with ",".
// Empty for a non-finite value.
[[nodiscard]] std::string formatGeneral(double value, std::string_view decimalSeparator);

// `value` in the same form with at most `digits` significant digits (1 to 15), correctly rounded:
// 908.399996757507 -> "908,4" with 6 digits.
[[nodiscard]] std::string formatSignificant(double value, int digits,
                                            std::string_view decimalSeparator);

// Reads a text written by formatGeneral with the same separator back into a double.
[[nodiscard]] std::optional<double> parseGeneral(std::string_view text,
                                                 std::string_view decimalSeparator);

// The text shown for a coefficient r (times 1000): r / 1000 written in the general number form,
// read back, rounded half to even to three decimals and written again ("0,978" for 977.5).
[[nodiscard]] std::string shownCoefficient(double r, std::string_view decimalSeparator);

// The coefficient the text of shownCoefficient stands for, r / 1000 to three decimals: the one
// value a result is shown, copied and computed on with.
[[nodiscard]] double shownCoefficientValue(double r);

// `value` rounded half to even to exactly `decimals` decimals (0 to 15), trailing zeros kept:
// 0.95 with 3 -> "0,950", 80 with 2 -> "80,00". A value whose digits a double cannot hold that
// way (negative, or 1e15 and more once scaled) is written in the general form.
[[nodiscard]] std::string formatFixed(double value, int decimals,
                                      std::string_view decimalSeparator);

// The shortest text that reads back as `value` exactly: 1.0000000000000002 -> "1,0000000000000002".
[[nodiscard]] std::string formatShortest(double value, std::string_view decimalSeparator);

// The slenderness lambda as a report gives it, two decimals: "62,44", "80,00".
[[nodiscard]] std::string slendernessText(double lambda, std::string_view decimalSeparator);

// The conditional slenderness lambda-bar, three decimals: "2,131", "5,100".
[[nodiscard]] std::string conditionalSlendernessText(double lambdaBar,
                                                     std::string_view decimalSeparator);

// The utilisation factor k, three decimals, or as many more as keep it on its side of 1, which
// decides the verdict: 0.952 -> "0,952", 1 -> "1,000", 1.0004 -> "1,0004" (never "1,000").
[[nodiscard]] std::string utilisationText(double k, std::string_view decimalSeparator);

// The decimals `text` shows after `decimalSeparator`: 2 for "62,44", 0 for "80".
[[nodiscard]] int decimalsShown(std::string_view text, std::string_view decimalSeparator);

} // namespace vornel
