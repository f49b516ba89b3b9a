// SPDX-License-Identifier: MIT
#pragma once

// A table of text cells as the clipboard and files carry it, in both directions: the bytes of a
// file as UTF-8 text, delimited text (tab-separated, or CSV with ";" or ",") split into rows of
// fields, and rows of cells written as tab-separated text, CSV and an HTML table. The journal and
// the member list write through the same functions, so their files read alike.
//
// The written forms:
// - tab-separated text, one row a line, after the header row, no line end after the last row;
// - CSV for the user's spreadsheet: UTF-8 with a byte-order mark, CRLF line ends, fields quoted
//   where they hold the field separator, a quote or a line end, and ";" between fields where the
//   decimal separator is a comma ("," otherwise), as spreadsheets of those locales expect;
// - an HTML table with a header row, whose number and date-time cells also carry their value in
//   a notation every locale reads alike (sdval for LibreOffice, x:num for Excel).
// All texts are UTF-8.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornel {

// What a cell holds for a spreadsheet: text, a number, or a date-time, whose value is the
// spreadsheets' serial day number.
enum class CellKind { Text, Number, DateTime };

// A cell as the forms write it: its text, and for a number or a date-time the value it shows,
// which the HTML and XLSX forms give to spreadsheets; for a number also the decimals its text
// shows, in which they show the value, so that a spreadsheet shows the text.
struct JournalCell
{
    std::string text;
    std::optional<double> value;
    CellKind kind = CellKind::Text;
    int decimals = 0;

    friend bool operator==(const JournalCell &, const JournalCell &) = default;
};

// Rows of cells under their headers: `cells` holds the rows one after the other, each as many
// cells as there are headers.
struct CellTable
{
    std::span<const std::string_view> headers;
    std::span<const JournalCell> cells;
};

// The forms of `table`, each beginning with the header row. The HTML shows a date-time cell in
// `dateTimeFormat` (a spreadsheet's number format) and puts `caption`, escaped, above the table
// where it is not empty.
[[nodiscard]] std::string cellTableTsv(const CellTable &table);
[[nodiscard]] std::string cellTableCsv(const CellTable &table, std::string_view decimalSeparator);
[[nodiscard]] std::string cellTableHtml(const CellTable &table, std::string_view dateTimeFormat,
                                        std::string_view caption = {});

// `value` rounded half to even to `decimals` decimals, as a number's text shows it
// (2.13136987630108 with 3 is 2.131); unchanged for 15 decimals or more.
[[nodiscard]] double valueAsShown(double value, int decimals);

// The number format of a spreadsheet that shows a number in `decimals` decimals: "0.000".
[[nodiscard]] std::string spreadsheetNumberFormat(int decimals);

// Appends `text` with &, <, > and " escaped as HTML has them.
void appendHtmlEscaped(std::string &out, std::string_view text);

// How the bytes of a text file were encoded.
enum class TextEncoding { Utf8, Utf16, Windows1251 };

struct DecodedText
{
    std::string text; // UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// The bytes of a file as UTF-8 text: UTF-8 (a byte-order mark dropped), UTF-16 with its
// byte-order mark (as spreadsheets save "Unicode text"), or, where the bytes are no UTF-8, the
// Windows-1251 code page that Russian spreadsheets save CSV in. None where the bytes are no text:
// a NUL byte, or a control character other than tab, line feed, carriage return and form feed.
[[nodiscard]] std::optional<DecodedText> decodeText(std::string_view bytes);

// The field separator of delimited text, judged by its first line that is not blank, outside
// quotes: a tab where it holds one, else ";" where it holds one, else `fallback`.
[[nodiscard]] char delimiterOf(std::string_view text, char fallback);

// `text` split into rows of fields at `delimiter` and at line ends (LF, CRLF or CR). A field that
// opens with a double quote runs to the closing one, delimiters and line ends included, a doubled
// quote inside standing for one, as CSV and the spreadsheets' clipboard quote them. The last
// line's end is optional; no row comes after it.
[[nodiscard]] std::vector<std::vector<std::string>> splitDelimited(std::string_view text,
                                                                   char delimiter);

} // namespace vornel
