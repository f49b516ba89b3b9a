// SPDX-License-Identifier: MIT
#include "core/celltable.h"

#include "core/numberformat.h"

#include <cstdint>

namespace vornel {

namespace {

// A field is quoted only when it holds the separator, a quote or a line break. With ';' as
// separator, 0,567 goes out bare, a;b becomes "a;b", and 3" becomes "3""", its inner quote doubled
// and the whole wrapped in quotes.
void appendCsvField(std::string &out, std::string_view text, char separator)
{
    if (text.find_first_of(std::string {separator, '"', '\r', '\n'}) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The rows of `table`, each a span of its cells.
template<class Row>
void forEachRow(const CellTable &table, Row row)
{
    const std::size_t width = table.headers.size();
    // Without headers the step would be zero and the loop below would never end.
    if (width == 0)
        return;
    // Only whole rows are visited: with 3 headers and 8 cells the rows start at 0 and 3, and the
    // last two cells are left out, because a span of 3 from 6 would run past the end.
    for (std::size_t at = 0; at + width <= table.cells.size(); at += width)
        row(table.cells.subspan(at, width));
}

// Appends one code point as one to four UTF-8 bytes: U+0410 becomes D0 90, and U+20AC becomes E2
// 82 AC. Surrogates are not refused here, so a caller has to replace them first, as fromUtf16
// does.
void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Whether `bytes` are well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view bytes)
{
    std::size_t k = 0;
    while (k < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[k]);
        if (lead < 0x80) {
            ++k;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // The smallest code point that needs this many bytes. A smaller decoded value is an
        // overlong form: C0 80 decodes to 0, below 0x80, and is refused.
        std::uint32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            // A continuation byte (80 to BF) in lead position, or a byte from F8 up, starts no
            // sequence.
            return false;
        }
        // A sequence cut off by the end of the input is malformed; testing this first also keeps
        // the loop below inside the view.
        if (k + length > bytes.size())
            return false;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(bytes[k + j]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The bit patterns alone would let through ED A0 80, which is the surrogate U+D800, and F4
        // 90 80 80, which is 0x110000.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        k += length;
    }
    return true;
}

// UTF-16 in the byte order given, without its byte-order mark; an unpaired surrogate is U+FFFD.
// None for an odd number of bytes.
std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // Reads two bytes from k, so k + 1 must be inside the view; the even length checked above
    // guarantees it for every even k below the size.
    const auto unit = [&](std::size_t k) {
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (first << 8) | second
                                                    : (second << 8) | first);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t k = 0; k < bytes.size(); k += 2) {
        const std::uint32_t code = unit(k);
        // A high surrogate is joined with the next unit only if that unit is there in full and is
        // a low one: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Otherwise the high
        // one alone becomes U+FFFD, and the next unit is read afresh on the following turn.
        if (code >= 0xD800 && code <= 0xDBFF && k + 3 < bytes.size()) {
            const std::uint32_t low = unit(k + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(text, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                k += 2;
                continue;
            }
        }
        appendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
    }
    return text;
}

// The code page's upper half from 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order. 0x98 is
// unassigned.
constexpr std::uint16_t windows1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};

// Bytes below 0x80 are ASCII and are copied; 0x80 to 0xBF go through the table; the rest are a
// fixed offset from U+0410, so 0xFF gives 0x0410 + 0x3F = U+044F. No byte is refused, and the
// unassigned 0x98 turns into U+FFFD.
std::string fromWindows1251(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += c;
        else if (byte < 0xC0)
            appendUtf8(text, windows1251[byte - 0x80]);
        else
            appendUtf8(text, 0x0410 + (byte - 0xC0));
    }
    return text;
}

// Control characters other than tab, line feed, carriage return and form feed mark the bytes as
// something other than text. The test works per byte on UTF-8, where bytes from 0x80 up belong to
// longer sequences and pass.
bool isText(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7F)
            return false;
    }
    return true;
}

} // namespace

// The quote is escaped too, because the result is also put inside double-quoted attributes, as the
// date format is in cellTableHtml.
void appendHtmlEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

std::string cellTableTsv(const CellTable &table)
{
    std::string text;
    for (const std::string_view header : table.headers) {
        if (!text.empty())
            text += '\t';
        text += header;
    }
    forEachRow(table, [&](std::span<const JournalCell> row) {
        text += '\n';
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += '\t';
            text += row[k].text;
        }
    });
    return text;
}

std::string cellTableCsv(const CellTable &table, std::string_view decimalSeparator)
{
    // Where the comma separates decimals, spreadsheets split CSV fields at semicolons.
    const char separator = decimalSeparator == "," ? ';' : ',';
    // The UTF-8 byte-order mark, by which Excel recognises the encoding; without it Excel may read
    // Cyrillic text in the system's code page.
    std::string text = "\xEF\xBB\xBF";
    for (std::size_t k = 0; k < table.headers.size(); ++k) {
        if (k > 0)
            text += separator;
        appendCsvField(text, table.headers[k], separator);
    }
    text += "\r\n";
    forEachRow(table, [&](std::span<const JournalCell> row) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += separator;
            appendCsvField(text, row[k].text, separator);
        }
        text += "\r\n";
    });
    return text;
}

std::string cellTableHtml(const CellTable &table, std::string_view dateTimeFormat,
                          std::string_view caption)
{
    // The namespace declaration gives meaning to the x:num attributes written on the cells below.
    std::string text = "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
                       "charset=\"utf-8\"></head><body>";
    if (!caption.empty()) {
        text += "<p>";
        appendHtmlEscaped(text, caption);
        text += "</p>";
    }
    text += "<table><thead><tr>";
    for (const std::string_view header : table.headers) {
        text += "<th>";
        appendHtmlEscaped(text, header);
        text += "</th>";
    }
    text += "</tr></thead><tbody>";
    forEachRow(table, [&](std::span<const JournalCell> row) {
        text += "<tr>";
        for (const JournalCell &cell : row) {
            // A number's cell also carries its value in the notation every spreadsheet reads
            // alike (sdval for LibreOffice, x:num for Excel): pasted where the spreadsheet's
            // locale differs from ours, "0,567" would otherwise be taken as 567. Its display
            // format shows the decimals of its text, in English keywords that LibreOffice turns
            // into its own locale's (1033;0;), where the standard format had shown k 1,00004 as
            // «1» in Writer.
            // A date-time is the same serial number with its display format, in English
            // keywords (1033) for LibreOffice and as mso-number-format for Excel.
            if (cell.value && cell.kind == CellKind::DateTime) {
                // The serial number is not rounded as the plain numbers below are: its fraction is
                // the time of day.
                const std::string machine = formatGeneral(*cell.value, ".");
                std::string format;
                appendHtmlEscaped(format, dateTimeFormat);
                text += "<td sdval=\"" + machine + "\" sdnum=\"1033;0;" + format + "\" x:num=\"" +
                    machine + "\" style=\"mso-number-format:&quot;" + format + "&quot;\">";
            } else if (cell.value) {
                // The value as its text shows it: Calc applies no display format to an HTML
                // cell, and would show λ̄ 2,131 in every digit it holds.
                const std::string machine =
                    formatGeneral(valueAsShown(*cell.value, cell.decimals), ".");
                const std::string format = spreadsheetNumberFormat(cell.decimals);
                text += "<td sdval=\"" + machine + "\" sdnum=\"1033;0;" + format + "\" x:num=\"" +
                    machine + "\" style=\"mso-number-format:&quot;" + format + "&quot;\">";
            } else {
                text += "<td>";
            }
            appendHtmlEscaped(text, cell.text);
            text += "</td>";
        }
        text += "</tr>";
    });
    text += "</tbody></table></body></html>";
    return text;
}

// A byte-order mark decides first. Without a UTF-16 mark, UTF-8 is tried before Windows-1251,
// since the code page accepts any bytes and would never leave a turn for UTF-8. None when the
// result holds control characters or a UTF-16 text has an odd number of bytes; empty input gives
// an empty text.
std::optional<DecodedText> decodeText(std::string_view bytes)
{
    DecodedText decoded;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        std::optional<std::string> text = fromUtf16(bytes.substr(2), bytes[0] == '\xFE');
        if (!text || !isText(*text))
            return std::nullopt;
        return DecodedText {std::move(*text), TextEncoding::Utf16};
    }
    if (isUtf8(bytes)) {
        decoded.text = std::string(bytes);
    } else {
        decoded.text = fromWindows1251(bytes);
        decoded.encoding = TextEncoding::Windows1251;
    }
    // This also turns away UTF-16 Latin text that lacks its mark: its zero bytes are valid UTF-8
    // but are control characters.
    if (!isText(decoded.text))
        return std::nullopt;
    return decoded;
}

// Judges by the first line that holds more than spaces, ignoring whatever stands in quotes. A tab
// wins at once, even after a semicolon, so a;b followed by a tab gives the tab; a semicolon counts
// only once the line has shown no tab.
char delimiterOf(std::string_view text, char fallback)
{
    bool quoted = false;
    bool semicolon = false;
    bool blank = true;
    for (const char c : text) {
        if (c == '"') {
            // A doubled quote inside a quoted field flips the state twice and so leaves it as it
            // was.
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            // Line ends before the first content are skipped; the one after it ends the search.
            if (!blank)
                break;
        } else if (!quoted && c == '\t') {
            return '\t';
        } else if (!quoted && c == ';') {
            semicolon = true;
        }
        if (c != ' ' && c != '\n' && c != '\r')
            blank = false;
    }
    return semicolon ? ';' : fallback;
}

// Splits in one pass, with a quote special only at the start of a field, so 3" in mid-field keeps
// its quote. Rows may differ in length, and an empty line becomes a row of one empty field. An
// unclosed quote takes in the rest of the text, delimiters and line breaks included.
std::vector<std::vector<std::string>> splitDelimited(std::string_view text, char delimiter)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t k = 0;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no specified content, so it is cleared before the next field is
        // gathered.
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    bool atFieldStart = true;
    while (k < text.size()) {
        const char c = text[k];
        if (atFieldStart && c == '"') {
            // A quoted field: to the closing quote; what follows it up to the delimiter is kept.
            ++k;
            while (k < text.size()) {
                if (text[k] == '"') {
                    // Two quotes in a row inside a quoted field stand for one; a single quote
                    // closes the field.
                    if (k + 1 < text.size() && text[k + 1] == '"') {
                        field += '"';
                        k += 2;
                        continue;
                    }
                    ++k;
                    break;
                }
                field += text[k++];
            }
            // Set even for an empty quoted field, so that a text of just two quotes still yields a
            // row at the end.
            atFieldStart = false;
            continue;
        }
        atFieldStart = false;
        if (c == delimiter) {
            endField();
            atFieldStart = true;
            ++k;
        } else if (c == '\n' || c == '\r') {
            endRow();
            atFieldStart = true;
            // A carriage return with its line feed is one row end, not two; either of them alone
            // also ends a row.
            k += c == '\r' && k + 1 < text.size() && text[k + 1] == '\n' ? 2 : 1;
        } else {
            field += c;
            ++k;
        }
    }
    // The last row may lack a line end. After a final line break all three conditions are false
    // and no extra row appears, while a text ending in a delimiter still has its row open and gets
    // its last, empty field.
    if (!atFieldStart || !field.empty() || !row.empty())
        endRow();
    return rows;
}

// Rounds to the decimals shown: 2.1314 with 3 decimals is scaled to 2131.4, rounded to 2131 and
// divided back to 2.131. Negative counts, and counts from 15 up, where a double has hardly any
// digits left to round, return the value unchanged.
double valueAsShown(double value, int decimals)
{
    if (decimals < 0 || decimals >= 15)
        return value;
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    // The scale, at most 10^14, is exact in a double, so dividing by it adds a single rounding;
    // multiplying by an inexact 0.001 would add another error.
    return roundHalfEven(value * scale) / scale;
}

// The format has one zero for each decimal: 3 gives 0.000, and zero or a negative count gives 0.
// The point is the English one, to match the 1033 that cellTableHtml writes before it.
std::string spreadsheetNumberFormat(int decimals)
{
    std::string code = "0";
    if (decimals > 0)
        code += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    return code;
}

} // namespace vornel
