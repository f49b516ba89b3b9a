// SPDX-License-Identifier: MIT
#pragma once

// The journal as an XLSX workbook, written by libxlsxwriter: one sheet «Журнал» with the header
// row, bold, wrapped and frozen, above the rows in the order given. A number is a number cell in
// the decimals the journal shows it in and the date and time a date-time cell with its display
// format, so a spreadsheet of any locale reads them as what they are; a text is a string cell.
// Each column is as wide as its longest text, the line's column a fixed width with its text
// wrapped, and each row as high as its wrapped text takes. It prints as an appendix: A4
// landscape, one page wide, the header row on every page. Numbers are written with a point
// whatever the C library's LC_NUMERIC, which is set back as it was.

#include "core/journaltext.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornel {

// The workbook's date and time, in ISO's order whatever the saving locale: 1/4/27 is the 4th of
// January to one reader and the 1st of April to another.
inline constexpr std::string_view workbookDateTimeFormat = "yyyy-mm-dd hh:mm";

// Writes `rows` into the new file `path` (UTF-8), date-time cells shown in `dateTimeFormat`
// (workbookDateTimeFormat), the library's working files in the folder `workFolder`. The
// paths are the library's own: give a file name in a folder of plain ASCII letters where the
// system takes paths in a narrow code page. On failure, the library's reason in English.
[[nodiscard]] std::optional<std::string> writeJournalXlsx(const std::string &path,
                                                          const std::string &workFolder,
                                                          std::span<const JournalCells> rows,
                                                          std::string_view dateTimeFormat);

} // namespace vornel
