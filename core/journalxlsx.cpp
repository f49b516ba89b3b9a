// SPDX-License-Identifier: MIT
#include "core/journalxlsx.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <xlsxwriter.h>

namespace vornel {

namespace {

// Widths in the characters of the sheet's font: a short column is kept readable, a long one
// within a screen, and the line wraps in a column of a hundred.
constexpr double narrowestColumn = 6;
constexpr double widestColumn = 40;
constexpr double lineColumnWidth = 100;

// The characters of a UTF-8 text: its bytes less the continuation bytes. A combining mark (the
// bar of λ̄) counts as one, which only widens the column a little.
std::size_t charactersOf(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// For its lifetime, the C library writes numbers with a point: libxlsxwriter prints a cell's
// number with printf, which takes the decimal separator of LC_NUMERIC, and a program that runs
// in the user's locale (Qt sets it from the environment) would write 0,567 into the file, which
// no reader takes for a number.
class NumbersWithAPoint
{
public:
    NumbersWithAPoint()
    {
        if (const char *current = std::setlocale(LC_NUMERIC, nullptr))
            m_before = current;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~NumbersWithAPoint()
    {
        if (!m_before.empty())
            std::setlocale(LC_NUMERIC, m_before.c_str());
    }
    NumbersWithAPoint(const NumbersWithAPoint &) = delete;
    NumbersWithAPoint &operator=(const NumbersWithAPoint &) = delete;

private:
    std::string m_before;
};

} // namespace

std::optional<std::string> writeJournalXlsx(const std::string &path, const std::string &workFolder,
                                            std::span<const JournalCells> rows,
                                            std::string_view dateTimeFormat)
{
    const NumbersWithAPoint point;
    std::string folder = workFolder;
    lxw_workbook_options options {};
    options.tmpdir = folder.data();
    lxw_workbook *workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook)
        return std::string("the workbook could not be created");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Журнал");

    lxw_format *header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_VERTICAL_TOP);
    lxw_format *top = workbook_add_format(workbook);
    format_set_align(top, LXW_ALIGN_VERTICAL_TOP);
    lxw_format *dateTime = workbook_add_format(workbook);
    format_set_align(dateTime, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(dateTime, LXW_ALIGN_LEFT);
    const std::string dateTimeCode(dateTimeFormat);
    format_set_num_format(dateTime, dateTimeCode.c_str());
    // A number shows the decimals its text shows, "0.000" for 0,980: the cell holds the full
    // value, which General would show in as many digits as it has, or without the trailing zero.
    std::array<lxw_format *, 16> numbers {};
    const auto numberFormat = [&numbers, workbook](int decimals) {
        lxw_format *&format = numbers.at(static_cast<std::size_t>(std::clamp(decimals, 0, 15)));
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
            format_set_num_format(format, spreadsheetNumberFormat(decimals).c_str());
        }
        return format;
    };
    lxw_format *wrapped = workbook_add_format(workbook);
    format_set_align(wrapped, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(wrapped);

    constexpr auto lineColumn = static_cast<std::size_t>(JournalColumn::Line);
    std::array<std::size_t, journalColumnCount> longest {};
    lxw_error error = LXW_NO_ERROR;
    const auto check = [&error](lxw_error result) {
        if (error == LXW_NO_ERROR)
            error = result;
    };
    for (std::size_t c = 0; c < longest.size(); ++c) {
        const std::string text = journalHeader(static_cast<JournalColumn>(c));
        longest[c] = charactersOf(text);
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), text.c_str(), header));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const JournalCell &cell = rows[r][c];
            const auto column = static_cast<lxw_col_t>(c);
            longest[c] = std::max(longest[c], charactersOf(cell.text));
            if (cell.value && cell.kind != CellKind::Text) {
                check(worksheet_write_number(
                    sheet, row, column, *cell.value,
                    cell.kind == CellKind::DateTime ? dateTime : numberFormat(cell.decimals)));
            } else if (!cell.text.empty()) {
                check(worksheet_write_string(sheet, row, column, cell.text.c_str(),
                                             c == lineColumn ? wrapped : top));
            }
        }
    }
    for (std::size_t c = 0; c < longest.size(); ++c) {
        const double width = c == lineColumn
            ? lineColumnWidth
            : std::clamp(static_cast<double>(longest[c]) + 2, narrowestColumn, widestColumn);
        check(worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                   width, nullptr));
    }
    worksheet_freeze_panes(sheet, 1, 0);

    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        return std::string(lxw_strerror(error));
    return std::nullopt;
}

} // namespace vornel
