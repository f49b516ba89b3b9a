// SPDX-License-Identifier: MIT
#pragma once

// The journal of a run as text: its column headers, the cells of a row, and the forms a list of
// rows is copied or saved in. A row is the date and time of an accepted calculation, the mark of
// the member it was made for (which the user may type in the journal) and its derivation; every
// cell is written from the derivation by the functions the calculators use, so a row reads
// exactly as the result and the copied line did.
//
// The forms are those of core/celltable.h: tab-separated text (the plain-text clipboard), an
// HTML table whose number and date-time cells also carry their value in a notation every locale
// reads alike, which word processors and spreadsheets open or paste as a table whatever their
// locale, and CSV for the user's spreadsheet; and an XLSX workbook (core/journalxlsx.h), from the
// same cells.
//
// The decimal separator and the date's pattern are parameters; all texts are UTF-8.

#include "core/celltable.h"
#include "core/derivation.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornel {

// The journal's columns, in their order.
enum class JournalColumn { DateTime, Member, Table, First, Second, Units, Result, Line };
inline constexpr int journalColumnCount = 8;

// A local date and time, as the journal keeps it: the day of the calendar and the time to the
// second.
struct JournalDateTime
{
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1; // 1 to 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    friend bool operator==(const JournalDateTime &, const JournalDateTime &) = default;
};

// The date and time as spreadsheets hold one: days since 30 December 1899, the time of day as
// the fraction (2027-01-03 12:00:00 is 46390.5).
[[nodiscard]] double spreadsheetSerial(const JournalDateTime &time);

// How a row's cells are written: the decimal separator and the pattern of the date, in the
// letters of the user's short date form: d or dd for the day, M or MM for the month, yy or yyyy
// for the year, text in single quotes and any other character as it stands ("dd.MM.yyyy",
// "M/d/yy"). The time follows the date as "HH:MM:SS".
struct JournalFormat
{
    std::string decimalSeparator = ",";
    std::string datePattern = "dd.MM.yyyy";
};

// `pattern` where the journal can write it, else the date as ISO 8601 writes it ("yyyy-MM-dd"):
// a pattern with a day or a month by name, or with letters that are no part of a date, is not
// written.
[[nodiscard]] std::string journalDatePattern(std::string_view pattern);

// The date and time in `format`'s pattern: "03.01.2027 09:05:07".
[[nodiscard]] std::string journalDateTimeText(const JournalDateTime &time,
                                              const JournalFormat &format);

// The number format of a spreadsheet that shows a date-time cell as journalDateTimeText writes
// it: "dd\.mm\.yyyy hh:mm:ss".
[[nodiscard]] std::string spreadsheetDateTimeFormat(const JournalFormat &format);

// The cell of a number `value` written as `text` (with `decimalSeparator`), which knows the
// decimals its text shows.
[[nodiscard]] JournalCell journalNumber(std::string text, double value,
                                        std::string_view decimalSeparator);

using JournalCells = std::array<JournalCell, journalColumnCount>;

// The cells a calculation writes for its row, every column but the date and time and the
// member's mark, in `format`. A table's lookup writes them from its derivation; a calculation
// that is no table's lookup (the member check) supplies its own, holding what it needs.
using CalculationCells =
    std::function<JournalCell(JournalColumn column, const JournalFormat &format)>;

// One accepted calculation.
struct JournalRow
{
    JournalDateTime time;
    std::string member; // the member's mark, "К-1"; empty where none was given
    Derivation derivation; // of a table's lookup; unused where `cells` is given
    CalculationCells cells {}; // of a calculation that is no table's lookup
};

// The header of a column. Each column of the inputs and of the result names every quantity it
// can hold with the tables it holds it for, and the member check's where no table's symbol
// names it, as "φ (72, Д.1); φe (74, 75); k (проверка)": a row's
// «Таблица» says which it is, and the cells stay numbers a spreadsheet sorts and computes with.
[[nodiscard]] std::string journalHeader(JournalColumn column);

// A cell of `row`: the date and time, the member's mark, and the cells its calculation supplies,
// or for a table's lookup the table's number, the two inputs as typed, the units of Ry (where
// the table has them, empty otherwise), the shown result and the derivation line.
[[nodiscard]] JournalCell journalCell(const JournalRow &row, JournalColumn column,
                                      const JournalFormat &format);
[[nodiscard]] JournalCells journalCells(const JournalRow &row, const JournalFormat &format);

// The forms of `rows`, each beginning with the header row. The tab-separated text has no line
// end after its last row; the CSV ends each record with CRLF. The HTML shows a date-time cell in
// `dateTimeFormat` (spreadsheetDateTimeFormat()).
[[nodiscard]] std::string journalTsv(std::span<const JournalCells> rows);
[[nodiscard]] std::string journalHtml(std::span<const JournalCells> rows,
                                      std::string_view dateTimeFormat);
[[nodiscard]] std::string journalCsv(std::span<const JournalCells> rows,
                                     std::string_view decimalSeparator);

} // namespace vornel
