// SPDX-License-Identifier: MIT
#pragma once

// How a derivation line is written, in the words and digits of a calculation report, as plain
// text or as HTML. The lines of the calculators are written through a LineWriter, so that all of
// them read alike:
// - a symbol stands with its subscript: the descriptions keep it with "_" before the subscript
//   ("m_ef", "λ̄_ef", "φ_e", "R_y"; λ̄ is λ and the combining macron U+0304, one pair that word
//   processors draw as λ with a bar). Plain text runs the subscript on, "mef", so that the line
//   reads without markup; HTML sets it in <sub>, "m<sub>ef</sub>", which Word and LibreOffice
//   paste as a subscript. Every other text is escaped in HTML;
// - a coefficient is a decimal with three digits after the separator at least, as a report
//   writes it: "0,980", "0,794", an intermediate "0,60275" (six significant digits at most);
// - the value before rounding is named only where rounding changed it, and a tie says how it was
//   rounded: "без округления φe = 0,6345 ≈ 0,634 (округление до чётной цифры)".
// Numbers take the decimal separator given; texts are UTF-8.

#include <string>
#include <string_view>

namespace vornel {

enum class LineMarkup { PlainText, Html };

// A symbol as the descriptions keep it, its subscript after "_".
struct Symbol
{
    std::string_view text;
};

// A coefficient itself (φ, not φ×1000), written with three decimals at least.
struct Coefficient
{
    double value;
};

// `symbol` in `markup`: "m_ef" is "mef" in plain text and "m<sub>ef</sub>" in HTML.
[[nodiscard]] std::string symbolText(std::string_view symbol, LineMarkup markup);

// A coefficient as a report writes it: at most six significant digits, no trailing zeros beyond
// the third decimal, three decimals at least: 0.98 -> "0,980", 0.60275 -> "0,60275".
[[nodiscard]] std::string coefficientText(double value, std::string_view decimalSeparator);

// A line, built by appending only (GCC 12 misreports concatenations: -Wrestrict).
class LineWriter
{
public:
    explicit LineWriter(std::string_view decimalSeparator,
                        LineMarkup markup = LineMarkup::PlainText);

    // Text as it is; escaped in HTML.
    LineWriter &operator<<(std::string_view text);
    // A number in the general form (an input as typed, a node): "84,6", "0,25".
    LineWriter &operator<<(double number);
    LineWriter &operator<<(Symbol symbol);
    LineWriter &operator<<(Coefficient coefficient);

    // "; без округления φ = 0,567125" where the value before rounding, `unrounded`, is not the
    // shown `rounded` (both coefficients), in as few digits, six significant at least, as show
    // why it rounds so; for a tie "; без округления φe = 0,6345 ≈ 0,634 (округление до чётной
    // цифры)". Nothing where rounding changed nothing in six digits.
    void writeRounding(Symbol result, double unrounded, double rounded);

    [[nodiscard]] std::string_view separator() const { return m_separator; }
    [[nodiscard]] std::string take() { return std::move(m_text); }

private:
    std::string_view m_separator;
    LineMarkup m_markup;
    std::string m_text;
};

// The HTML document the clipboard offers for an HTML line (its text/html, Windows' "HTML
// Format"): UTF-8, the line as the document's one fragment.
[[nodiscard]] std::string htmlClipboardDocument(std::string_view fragment);

} // namespace vornel
