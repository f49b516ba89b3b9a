// SPDX-License-Identifier: MIT
#include "core/linewriter.h"

#include "core/numberformat.h"

#include <optional>

namespace vornel {

namespace {

// The digits of an intermediate value that a report gives.
constexpr int reportDigits = 6;

// The decimals a report gives a coefficient at least.
constexpr std::size_t coefficientDecimals = 3;

void appendEscaped(std::string &out, std::string_view text, LineMarkup markup)
{
    if (markup == LineMarkup::PlainText) {
        out.append(text);
        return;
    }
    for (const char c : text) {
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        default:
            out.push_back(c);
        }
    }
}

// Whether a number in the general form lies halfway between two thousandths: four decimals, the
// last of them 5 (0,6345).
bool isTie(std::string_view text, std::string_view separator)
{
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    const std::string_view decimals = text.substr(at + separator.size());
    return decimals.size() == 4 && decimals.back() == '5';
}

// The value before rounding in as few digits (six at least) as show why it rounds to `rounded`:
// the digits read back round to it, and they show a tie (0,6345) only where the value is one.
std::string beforeRounding(double value, double rounded, std::string_view separator)
{
    const std::string full = formatGeneral(value, separator);
    for (int digits = reportDigits; digits < 15; ++digits) {
        const std::string text = formatSignificant(value, digits, separator);
        const std::optional<double> back = parseGeneral(text, separator);
        if (back && roundToThousandths(*back) == rounded &&
            (!isTie(text, separator) || text == full))
            return text;
    }
    return full;
}

} // namespace

std::string symbolText(std::string_view symbol, LineMarkup markup)
{
    const auto at = symbol.find('_');
    std::string text;
    appendEscaped(text, symbol.substr(0, at), markup);
    if (at == std::string_view::npos)
        return text;
    if (markup == LineMarkup::Html)
        text.append("<sub>");
    appendEscaped(text, symbol.substr(at + 1), markup);
    if (markup == LineMarkup::Html)
        text.append("</sub>");
    return text;
}

std::string coefficientText(double value, std::string_view decimalSeparator)
{
    std::string text = formatSignificant(value, reportDigits, decimalSeparator);
    const auto at = text.find(decimalSeparator);
    const std::size_t decimals =
        at == std::string::npos ? 0 : text.size() - at - decimalSeparator.size();
    if (at == std::string::npos)
        text.append(decimalSeparator);
    if (decimals < coefficientDecimals)
        text.append(coefficientDecimals - decimals, '0');
    return text;
}

LineWriter::LineWriter(std::string_view decimalSeparator, LineMarkup markup)
    : m_separator(decimalSeparator)
    , m_markup(markup)
{ }

LineWriter &LineWriter::operator<<(std::string_view text)
{
    appendEscaped(m_text, text, m_markup);
    return *this;
}

LineWriter &LineWriter::operator<<(double number)
{
    m_text.append(formatGeneral(number, m_separator));
    return *this;
}

LineWriter &LineWriter::operator<<(Symbol symbol)
{
    m_text.append(symbolText(symbol.text, m_markup));
    return *this;
}

LineWriter &LineWriter::operator<<(Coefficient coefficient)
{
    m_text.append(coefficientText(coefficient.value, m_separator));
    return *this;
}

void LineWriter::writeRounding(Symbol result, double unrounded, double rounded)
{
    const std::string before = beforeRounding(unrounded, rounded, m_separator);
    if (parseGeneral(before, m_separator) == rounded)
        return;
    *this << "; без округления " << result << " = " << before;
    if (isTie(before, m_separator))
        *this << " ≈ " << Coefficient {rounded} << " (округление до чётной цифры)";
}

std::string htmlClipboardDocument(std::string_view fragment)
{
    std::string document = "<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->";
    document.append(fragment);
    document.append("<!--EndFragment--></body></html>");
    return document;
}

} // namespace vornel
