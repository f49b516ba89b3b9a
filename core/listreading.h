// SPDX-License-Identifier: MIT
#pragma once

// Rows of a member list from outside: the spreadsheets' clipboard, CSV and TSV files, or a
// workbook's cells that a reader of workbooks gives. Columns are found by their header's name in
// Russian or English, or taken in the list's order where there is no header; what could not be
// taken is said in notes, once for the whole paste or file, never dropped unseen. Rows already in
// the list are not touched: a reading only gives rows to add.

#include "core/memberlist.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornel {

// A cell as a reader gives it: its text, and the number a workbook's number cell holds (then the
// text is that number in the user's form). `problem` where the cell cannot be taken.
struct SourceCell
{
    std::string text;
    std::optional<double> number;
    std::string problem;
};

// What reading a paste or a file gave: the rows to add, in order, and the notes to show once.
// Where nothing can be taken (no column is recognised, a file is no table, too many rows),
// `refusal` says why and there are no rows.
struct ListReading
{
    std::vector<ListEntry> rows;
    std::vector<std::string> notes;
    std::string refusal;
};

// Rows of cells as a list's rows. The first row that is not blank and holds no number is the
// header where any of its cells names a column (any of the usual spellings of either language:
// «Марка», «Элемент», «N, кН», «l_ef,x», «lef,x», «ix», «gamma_c», «тип x»), a header that names
// only results or a unit other than the list's («A, мм²») being no use; a title above it is passed
// over. Without a header the columns are the list's, in order. A header again further down (every
// cell of it naming a column, two at least) is taken for the rows below it; blank rows are passed
// over; columns no header names, and those after the list's own where there is none, are not read.
// The decimals are read as the cells write them (DecimalUse): where the numbers show a comma and
// none a point, or the reverse, that separator only. `existing` rows are in the list already, for
// the limit.
[[nodiscard]] ListReading readListCells(const std::vector<std::vector<SourceCell>> &rows,
                                        std::string_view decimalSeparator,
                                        std::size_t existing = 0);

// Tab-separated text from the clipboard (a spreadsheet's cells), or ";" separated where it has no
// tab, as rows of the list.
[[nodiscard]] ListReading readListPaste(std::string_view text, std::string_view decimalSeparator,
                                        std::size_t existing = 0);

// The kinds of file the list opens, told by their bytes, not by their names.
enum class ListFileKind { Text, Workbook, OldWorkbook, NoTable };
[[nodiscard]] ListFileKind listFileKind(std::string_view bytes);

// A CSV or TSV file's bytes as rows of the list: the text decoded (decodeText), the separator its
// first line shows. A workbook is refused here with a reason (readers of workbooks take it), as
// are the old binary workbooks and what is no text.
[[nodiscard]] ListReading readListText(std::string_view bytes, std::string_view decimalSeparator,
                                       std::size_t existing = 0);

} // namespace vornel
