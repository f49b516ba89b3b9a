// SPDX-License-Identifier: MIT
#include "core/linewriter.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

// The significant digits a report gives a coefficient at most.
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

std::string htmlClipboardDocument(std::string_view fragment)
{
    std::string document = "<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->";
    document.append(fragment);
    document.append("<!--EndFragment--></body></html>");
    return document;
}

} // namespace vornel
