// SPDX-License-Identifier: MIT
#pragma once

// The journal of a run as text: its column headers, the cells of a row, and the three forms a
// list of rows is copied or saved in. A row is the time of an accepted calculation and its
// derivation; every cell is written from the derivation by the functions the calculators use, so
// a row reads exactly as the result and the copied line did.
//
// The forms:
// - tab-separated text, one row a line, after the header row (the plain-text clipboard);
// - an HTML table with a header row, whose number cells also carry their value with a point
//   (sdval for LibreOffice, x:num for Excel), which word processors and spreadsheets open or
//   paste as a table whatever their locale;
// - CSV for the user's spreadsheet: UTF-8 with a byte-order mark, CRLF line ends, fields quoted
//   where they hold the field separator, a quote or a line end, and ";" between fields where the
//   decimal separator is a comma ("," otherwise), as spreadsheets of those locales expect.
//
// The decimal separator is always a parameter; all texts are UTF-8.

#include "core/derivation.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornel {

// The journal's columns, in their order.
enum class JournalColumn { Time, Table, First, Second, Units, Result, Line };
inline constexpr int journalColumnCount = 7;

// A time of day, as the journal shows it: "09:05:07".
struct ClockTime
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// One accepted calculation.
struct JournalRow
{
    ClockTime time;
    Derivation derivation;
};

// A cell as the forms write it: its text, and for the cells of the inputs and the result the
// number it shows, which the HTML form also gives to spreadsheets.
struct JournalCell
{
    std::string text;
    std::optional<double> value;

    friend bool operator==(const JournalCell &, const JournalCell &) = default;
};
using JournalCells = std::array<JournalCell, journalColumnCount>;

// The header of a column: "Время", "Таблица", "λ или λ̄", "Ry, m или тип", "Единицы Ry",
// "Результат", "Вывод".
[[nodiscard]] std::string_view journalHeader(JournalColumn column);

// A cell of `row`, numbers written with `decimalSeparator`: the time, the table's number, the two
// inputs as typed, the units of Ry (table 72 only, empty otherwise), the shown result and the
// derivation line.
[[nodiscard]] JournalCell journalCell(const JournalRow &row, JournalColumn column,
                                      std::string_view decimalSeparator);
[[nodiscard]] JournalCells journalCells(const JournalRow &row, std::string_view decimalSeparator);

// The forms of `rows`, each beginning with the header row. The tab-separated text has no line
// end after its last row; the CSV ends each record with CRLF.
[[nodiscard]] std::string journalTsv(std::span<const JournalCells> rows);
[[nodiscard]] std::string journalHtml(std::span<const JournalCells> rows);
[[nodiscard]] std::string journalCsv(std::span<const JournalCells> rows,
                                     std::string_view decimalSeparator);

} // namespace vornel
