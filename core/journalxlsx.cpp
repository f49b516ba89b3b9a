// SPDX-License-Identifier: MIT
#include "core/journalxlsx.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace vornel {

namespace {

// Widths in the characters of the sheet's default font: a short column is kept readable, a long
// one within a screen, and the line wraps in a column of ninety.
constexpr double narrowestColumn = 6;
constexpr double widestColumn = 40;
constexpr double lineColumnWidth = 90;

// The cells' font, which Windows has and Linux has in a font of the same widths (Liberation
// Sans): the rows' heights are reckoned from its widths.
constexpr const char *fontName = "Arial";
constexpr double fontPoints = 10;
// A line of it in a cell, and the room above and below the lines, in points, with room to spare.
constexpr double linePoints = 13;
constexpr double rowPaddingPoints = 3;
// A column's width of one character is 7 pixels at 96 dpi, of which a cell keeps a few as its
// margins; a point is 96/72 pixels.
constexpr double pixelsPerCharacter = 7;
constexpr double cellMarginPixels = 8;
constexpr double pixelsPerEm = fontPoints * 96 / 72;

// The characters of a UTF-8 text: its bytes less the continuation bytes. A combining mark (the
// bar of λ̄) counts as one, which only widens the column a little.
std::size_t charactersOf(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePointsOf(std::string_view text)
{
    std::vector<char32_t> points;
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        if ((b & 0xC0) == 0x80 && !points.empty())
            points.back() = (points.back() << 6) | (b & 0x3F);
        else
            points.push_back(b < 0x80 ? b : b < 0xE0 ? b & 0x1F : b < 0xF0 ? b & 0x0F : b & 0x07);
    }
    return points;
}

// A character's width in the font, in ems, a little above the font's own: a narrow mark, a
// space, a digit or small letter, a capital, and anything wider (—, √, ≤, ж, ш, ю) as an em.
double emsOf(char32_t c)
{
    if (c == 0x0304) // the combining bar, drawn over the letter before it
        return 0;
    if (c == ' ' || std::u32string_view(U".,:;·'|!()[]/-").find(c) != std::u32string_view::npos)
        return 0.3;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == U'λ' || c == U'γ' || c == U'η')
        return 0.58;
    if (c >= 0x0430 && c <= 0x044F &&
        std::u32string_view(U"жмшщъыю").find(c) == std::u32string_view::npos)
        return 0.58;
    if ((c >= 'A' && c <= 'Z') || (c >= 0x0410 && c <= 0x042F) || c == U'φ')
        return 0.75;
    return 1.0;
}

// The lines `text` takes in a wrapped cell of `width` characters, broken at blanks only (a
// spreadsheet that also breaks after a hyphen takes no more).
int wrappedLines(std::string_view text, double width)
{
    const double room = width * pixelsPerCharacter - cellMarginPixels;
    int lines = 1;
    double used = 0;
    double word = 0;
    double space = 0;
    const auto endWord = [&] {
        if (used > 0 && used + space + word > room) {
            ++lines;
            used = 0;
        }
        if (used > 0)
            used += space;
        // a word wider than the cell breaks where it meets the edge
        for (used += word; used > room; used -= room)
            ++lines;
        word = 0;
    };
    for (const char32_t c : codePointsOf(text)) {
        const double pixels = emsOf(c) * pixelsPerEm;
        if (c == ' ') {
            endWord();
            space = pixels;
        } else {
            word += pixels;
        }
    }
    endWord();
    return lines;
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

// The cells' formats: every one in the font, at the top of its cell.
class Formats
{
public:
    Formats(lxw_workbook *workbook, std::string_view dateTimeFormat)
        : m_workbook(workbook)
    {
        format_set_bold(header);
        format_set_text_wrap(header);
        format_set_text_wrap(wrapped);
        format_set_align(dateTime, LXW_ALIGN_LEFT);
        const std::string code(dateTimeFormat);
        format_set_num_format(dateTime, code.c_str());
    }

    // A number in `decimals` decimals, "0.000" for 0,980: the cell holds the full value, which
    // General would show in as many digits as it has, or without the trailing zero.
    lxw_format *number(int decimals)
    {
        lxw_format *&format = m_numbers.at(static_cast<std::size_t>(std::clamp(decimals, 0, 15)));
        if (!format) {
            format = made();
            format_set_num_format(format, spreadsheetNumberFormat(decimals).c_str());
        }
        return format;
    }

private:
    lxw_format *made()
    {
        lxw_format *format = workbook_add_format(m_workbook);
        format_set_font_name(format, fontName);
        format_set_font_size(format, fontPoints);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        return format;
    }

    lxw_workbook *m_workbook;
    std::array<lxw_format *, 16> m_numbers {};

public:
    lxw_format *header = made();
    lxw_format *text = made();
    lxw_format *wrapped = made();
    lxw_format *dateTime = made();
};

constexpr auto lineColumn = static_cast<std::size_t>(JournalColumn::Line);
using Widths = std::array<double, journalColumnCount>;

// The characters of the longest word of `text`.
std::size_t longestWordOf(std::string_view text)
{
    std::size_t longest = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        longest = std::max(longest, charactersOf(text.substr(start, end - start)));
        start = end + 1;
    }
    return longest;
}

// Each column as wide as its longest text, its header wrapped at blanks; the line's a fixed
// width.
Widths columnWidths(std::span<const JournalCells> rows)
{
    Widths widths {};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        std::size_t longest = longestWordOf(journalHeader(static_cast<JournalColumn>(c)));
        for (const JournalCells &cells : rows)
            longest = std::max(longest, charactersOf(cells[c].text));
        // The font's characters are a little wider than the width's unit.
        widths[c] = c == lineColumn
            ? lineColumnWidth
            : std::clamp(static_cast<double>(longest) * 1.1 + 2, narrowestColumn, widestColumn);
    }
    return widths;
}

// The first error of a series of calls.
struct FirstError
{
    lxw_error error = LXW_NO_ERROR;
    void operator()(lxw_error result)
    {
        if (error == LXW_NO_ERROR)
            error = result;
    }
};

// Row `row` of texts, each in `format` (wrapped where its width holds it not), as high as its
// longest text takes.
void writeTextRow(lxw_worksheet *sheet, lxw_row_t row,
                  const std::array<std::string, journalColumnCount> &texts, lxw_format *format,
                  const Widths &widths, FirstError &check)
{
    int lines = 1;
    for (std::size_t c = 0; c < texts.size(); ++c) {
        lines = std::max(lines, wrappedLines(texts[c], widths[c]));
        check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), texts[c].c_str(),
                                     format));
    }
    check(worksheet_set_row(sheet, row, lines * linePoints + rowPaddingPoints, nullptr));
}

// A journal's row: numbers and date-times as such, texts as strings, the line wrapped; the row
// as high as the line takes.
void writeCells(lxw_worksheet *sheet, lxw_row_t row, const JournalCells &cells, Formats &formats,
                const Widths &widths, FirstError &check)
{
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const JournalCell &cell = cells[c];
        const auto column = static_cast<lxw_col_t>(c);
        if (cell.value && cell.kind != CellKind::Text) {
            check(worksheet_write_number(sheet, row, column, *cell.value,
                                         cell.kind == CellKind::DateTime
                                             ? formats.dateTime
                                             : formats.number(cell.decimals)));
        } else if (!cell.text.empty()) {
            check(worksheet_write_string(sheet, row, column, cell.text.c_str(),
                                         c == lineColumn ? formats.wrapped : formats.text));
        }
    }
    const int lines = wrappedLines(cells[lineColumn].text, widths[lineColumn]);
    check(worksheet_set_row(sheet, row, lines * linePoints + rowPaddingPoints, nullptr));
}

// Printed as an appendix: A4 landscape, every column on one page's width, the header row on
// every page.
void setPrintLayout(lxw_worksheet *sheet, FirstError &check)
{
    constexpr std::uint8_t a4 = 9;
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, a4);
    // As many pages tall as it takes, given as the largest count a spreadsheet takes: with 0,
    // "as many as it takes", and the repeated header row Calc has printed a sheet narrower
    // than its page.
    worksheet_fit_to_pages(sheet, 1, 32767);
    check(worksheet_repeat_rows(sheet, 0, 0));
}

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
    Formats formats(workbook, dateTimeFormat);
    FirstError check;

    const Widths widths = columnWidths(rows);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        check(worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                   widths[c], nullptr));
    }
    std::array<std::string, journalColumnCount> headers;
    for (std::size_t c = 0; c < headers.size(); ++c)
        headers[c] = journalHeader(static_cast<JournalColumn>(c));
    writeTextRow(sheet, 0, headers, formats.header, widths, check);
    for (std::size_t r = 0; r < rows.size(); ++r)
        writeCells(sheet, static_cast<lxw_row_t>(r + 1), rows[r], formats, widths, check);
    worksheet_freeze_panes(sheet, 1, 0);
    setPrintLayout(sheet, check);

    check(workbook_close(workbook));
    if (check.error != LXW_NO_ERROR)
        return std::string(lxw_strerror(check.error));
    return std::nullopt;
}

} // namespace vornel
