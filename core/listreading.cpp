// SPDX-License-Identifier: MIT
#include "core/listreading.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace vornel {

namespace {

// The usual names of each column in either language, compared folded (foldedListName): case,
// blanks, punctuation and the Cyrillic letters that look like Latin ones make no difference.
// A header may add its unit after a comma, in brackets or after a blank («N, кН», «A (см²)»).
struct ColumnNames
{
    // Also the row's place in columnNames: headerCell uses the value of a ListColumn as an index
    // into that array.
    ListColumn column;
    std::initializer_list<std::string_view> names;
    // The units the list takes the column in; a header naming another one is not read.
    std::initializer_list<std::string_view> units;
};

// The rows must stand in the order of ListColumn, as headerCell takes a column's units by index. A
// name may stand under one column only once folded, for columnNamed returns the first match. An
// empty units list means that a header naming a known unit there is refused: «Марка, мм» is Mark
// in a wrong unit, not an unknown column.
const std::array<ColumnNames, listColumnCount> columnNames {{
    {ListColumn::Mark,
     {"Марка", "Марка элемента", "Элемент", "Обозначение", "Mark", "Member", "Element"},
     {}},
    {ListColumn::Norms, {"Нормы", "Норма", "Норматив", "Norms", "Code", "Design code"}, {}},
    {ListColumn::Force,
     {"N", "Усилие", "Усилие N", "Сжимающее усилие", "Продольная сила", "Force", "Axial force"},
     {"кН", "kN"}},
    {ListColumn::Area, {"A", "Площадь", "Площадь сечения", "Area"}, {"см²", "см2", "cm²", "cm2"}},
    {ListColumn::LengthX,
     {"lef,x", "l_ef,x", "lx", "l0x", "l0,x", "Расчётная длина x", "Расчетная длина lef,x",
      "Effective length x"},
     {"м", "m"}},
    {ListColumn::LengthY,
     {"lef,y", "l_ef,y", "ly", "l0y", "l0,y", "Расчётная длина y", "Расчетная длина lef,y",
      "Effective length y"},
     {"м", "m"}},
    {ListColumn::RadiusX,
     {"ix", "i_x", "Радиус инерции x", "Радиус инерции ix", "Radius of gyration x"},
     {"см", "cm"}},
    {ListColumn::RadiusY,
     {"iy", "i_y", "Радиус инерции y", "Радиус инерции iy", "Radius of gyration y"},
     {"см", "cm"}},
    {ListColumn::Ry,
     {"Ry", "R_y", "Расчётное сопротивление", "Расчётное сопротивление Ry", "Design resistance"},
     {"МПа", "MPa", "Н/мм²", "N/mm²", "N/mm2"}},
    {ListColumn::WorkConditions,
     {"γc", "γ_c", "gamma_c", "gamma c", "yc", "Коэффициент условий работы",
      "Коэффициент условий работы γc"},
     {}},
    {ListColumn::TypeX,
     {"Тип x", "Тип сечения x", "Тип сечения, ось x", "Тип сечения оси x", "Type x",
      "Section type x"},
     {}},
    {ListColumn::TypeY,
     {"Тип y", "Тип сечения y", "Тип сечения, ось y", "Тип сечения оси y", "Type y",
      "Section type y"},
     {}},
    {ListColumn::SlendernessX, {"λx", "lambda_x", "Гибкость x"}, {}},
    {ListColumn::SlendernessY, {"λy", "lambda_y", "Гибкость y"}, {}},
    {ListColumn::ConditionalSlendernessX, {"λ̄x", "Условная гибкость x"}, {}},
    {ListColumn::ConditionalSlendernessY, {"λ̄y", "Условная гибкость y"}, {}},
    {ListColumn::Phi, {"φ", "phi"}, {}},
    {ListColumn::Governing, {"Расчётная ось", "Ось", "Governing axis"}, {}},
    {ListColumn::K, {"k", "Коэффициент использования", "Utilisation"}, {}},
    {ListColumn::Verdict, {"Вывод", "Результат", "Verdict"}, {}},
}};

// Units a header may name that are none of the list's, so that «A, мм²» is known as the area in
// the wrong unit, not as a column of its own.
constexpr std::string_view foreignUnits[] = {
    "Н",    "тс",      "т",       "кгс",     "мН",      "мм",   "мм²", "мм2", "дм",  "м²",
    "м2",   "mm",      "mm2",     "mm²",     "dm",      "m2",   "in",  "in2", "ft",  "kip",
    "kips", "lb",      "lbf",     "psi",     "ksi",     "кПа",  "Па",  "ГПа", "kPa", "Pa",
    "GPa",  "кгс/см²", "кгс/см2", "kgf/cm2", "kgf/cm²", "т/м²", "т/м2"};

// What a header cell names.
struct HeaderCell
{
    // Blank is what a cell that folds to nothing keeps. WrongUnit is a column that was recognised
    // but must not be read.
    enum class Kind { Blank, Column, WrongUnit, Unknown } kind = Kind::Blank;
    // Set for Column and WrongUnit only. For Blank and Unknown it keeps its default, so `kind` has
    // to be looked at first.
    ListColumn column = ListColumn::Mark;
    std::string unit; // as the header writes it, for WrongUnit
};

// `folded` must have been through foldedListName already; the names of the table are folded here,
// at each comparison, and the first column with an equal name is taken.
std::optional<ListColumn> columnNamed(const std::string &folded)
{
    for (const ColumnNames &each : columnNames) {
        for (const std::string_view name : each.names) {
            if (foldedListName(name) == folded)
                return each.column;
        }
    }
    return std::nullopt;
}

// A template because the units come in two shapes, the plain array foreignUnits and the
// initializer_list of a column; std::begin and std::end take both. An empty list names no unit.
template<class Units>
bool namesUnit(const Units &units, const std::string &folded)
{
    return std::any_of(std::begin(units), std::end(units),
                       [&](std::string_view unit) { return foldedListName(unit) == folded; });
}

// Looks beyond the foreign units to those of every column, so that a unit right for one column is
// still known as a unit beside another: in «A, кН» the кН belongs to the force, and the header is
// then an area in the wrong unit.
bool isUnit(const std::string &folded)
{
    if (namesUnit(foreignUnits, folded))
        return true;
    return std::any_of(columnNames.begin(), columnNames.end(),
                       [&](const ColumnNames &each) { return namesUnit(each.units, folded); });
}

// Tries the whole text as a name first, and only then cuts a unit off its end, from the right. The
// result tells readHeader whether to map the cell, to name it in a note or to pass it over.
HeaderCell headerCell(std::string_view text)
{
    HeaderCell cell;
    const std::string folded = foldedListName(text);
    if (folded.empty())
        return cell;
    // This has to come before the cutting, since some names hold a comma or a blank themselves:
    // «lef,x» or «Тип сечения, ось x».
    if (const std::optional<ListColumn> column = columnNamed(folded)) {
        cell.kind = HeaderCell::Kind::Column;
        cell.column = *column;
        return cell;
    }
    // A unit after the last comma, bracket or blank that names one.
    for (std::size_t at = text.size(); at-- > 0;) {
        // Going byte by byte is sound in UTF-8: the four separators are ASCII, and an ASCII byte
        // does not occur inside a longer character. In «N, кН» the scan passes кН, stops at a
        // separator before it, finds a unit to the right and the force to the left.
        const char c = text[at];
        if (c != ',' && c != '(' && c != '[' && c != ' ')
            continue;
        const std::string unit = foldedListName(text.substr(at + 1));
        if (unit.empty() || !isUnit(unit))
            continue;
        // A unit alone is not enough: what stands before it must be a column's name. Otherwise the
        // scan goes on to the next separator on the left.
        const std::optional<ListColumn> column = columnNamed(foldedListName(text.substr(0, at)));
        if (!column)
            continue;
        const ColumnNames &names = columnNames.at(static_cast<std::size_t>(*column));
        cell.column = *column;
        // Asks for this column's own units, where isUnit asked for those of the whole table: «A,
        // м» passes isUnit because of the lengths and ends here as WrongUnit.
        if (namesUnit(names.units, unit)) {
            cell.kind = HeaderCell::Kind::Column;
        } else {
            cell.kind = HeaderCell::Kind::WrongUnit;
            // The unit is kept as the user wrote it, not folded, because readHeader quotes it in a
            // note. Blanks and round brackets around it are cut off: «A (мм²)» leaves мм².
            std::string_view written = text.substr(at + 1);
            while (!written.empty() && (written.front() == ' ' || written.front() == '('))
                written.remove_prefix(1);
            while (!written.empty() && (written.back() == ' ' || written.back() == ')'))
                written.remove_suffix(1);
            cell.unit = std::string(written);
        }
        return cell;
    }
    // No cut gave both a unit and a column.
    cell.kind = HeaderCell::Kind::Unknown;
    return cell;
}

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

std::string joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items) {
        if (!text.empty())
            text += ", ";
        text += item;
    }
    return text;
}

// A row with nothing in it but blanks, as a row of the list is blank.
bool isBlank(const std::vector<SourceCell> &row)
{
    // A cell with a number or a problem counts as filled even where its text is empty, so that a
    // row is not passed over together with a problem it should report. A row of no cells is blank.
    return std::all_of(row.begin(), row.end(), [](const SourceCell &cell) {
        return enteredListText(ListColumn::Mark, cell.text, ".").empty() && !cell.number &&
            cell.problem.empty();
    });
}

// Whether a cell reads as a number with either separator.
bool holdsNumber(const SourceCell &cell)
{
    // Both separators are tried because the one in use is settled by decimalsOf only after the
    // rows have been collected; here it is enough that one of them works.
    return cell.number || readListNumber(cell.text, ",", DecimalUse::Comma).value ||
        readListNumber(cell.text, ".", DecimalUse::Point).value;
}

// The input columns of a header, each the index of its cell, or none.
using ColumnMap = std::array<std::optional<std::size_t>, listInputCount>;

// The map used where there is no header: the input with index k stands in cell k.
ColumnMap listOrder()
{
    ColumnMap map;
    for (std::size_t k = 0; k < listInputCount; ++k)
        map[k] = k;
    return map;
}

// A header row read: which cell holds each input, and what to say of the rest.
struct Header
{
    // Indexed by the value of the input's ListColumn; an empty entry leaves that input blank in
    // the rows read by this header.
    ColumnMap map;
    std::size_t named = 0; // cells naming a column of the list, its results included
    // Inputs that got a cell in `map`. Results, repeated columns and columns in a wrong unit are
    // left out, so it may be 0 while `named` is not.
    std::size_t inputs = 0;
    std::vector<std::string> notes;
};

// A header row: any cell naming a column where it is the first, every cell naming one further
// down, where a row of texts that names a column in one cell is more likely a member's.
std::optional<Header> readHeader(const std::vector<SourceCell> &row, bool first)
{
    Header header;
    std::size_t filled = 0;
    std::vector<std::string> unknown;
    std::vector<std::string> repeated;
    std::vector<std::string> wrongUnits;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const HeaderCell cell = headerCell(row[k].text);
        if (cell.kind == HeaderCell::Kind::Blank)
            continue;
        // Unknown cells count too: below the first header `filled` is compared with `named`, and
        // one unknown cell is enough to make the row a member's.
        ++filled;
        if (cell.kind == HeaderCell::Kind::Unknown) {
            unknown.push_back(quoted(row[k].text));
            continue;
        }
        ++header.named;
        // Results are passed over without a note: they are calculated again from the inputs.
        if (!isListInput(cell.column))
            continue;
        const auto at = static_cast<std::size_t>(cell.column);
        if (cell.kind == HeaderCell::Kind::WrongUnit) {
            wrongUnits.push_back(quoted(row[k].text) + ": единицы «" + cell.unit +
                                 "», а список принимает " + std::string(listHeader(cell.column)));
            continue;
        }
        // The first cell naming an input keeps it. A second one is only noted and does not count
        // in `inputs`.
        if (header.map[at]) {
            repeated.push_back(quoted(row[k].text));
            continue;
        }
        header.map[at] = k;
        ++header.inputs;
    }
    // With `first` one named cell is enough. Further down two are needed and no unknown cell
    // beside them: «Марка», «N, кН» is a header (2 named of 2 filled), while the same with a
    // third, unknown text (2 of 3) is left to be read as a member.
    if (header.named == 0 || (!first && (header.named < 2 || header.named < filled)))
        return std::nullopt;
    if (!wrongUnits.empty())
        header.notes.push_back("Столбцы не прочитаны из-за единиц: " + joined(wrongUnits));
    if (!unknown.empty())
        header.notes.push_back("Столбцы не узнаны и не прочитаны: " + joined(unknown));
    if (!repeated.empty())
        header.notes.push_back("Столбцы повторены, прочитан первый из них: " + joined(repeated));
    std::vector<std::string> missing;
    for (std::size_t k = 0; k < listInputCount; ++k) {
        if (!header.map[k])
            missing.push_back(quoted(listHeader(static_cast<ListColumn>(k))));
    }
    // Without one mapped input, readListCells refuses the table or skips the row, and a list of
    // all the columns as missing would add nothing.
    if (!missing.empty() && header.inputs > 0)
        header.notes.push_back("Нет столбцов " + joined(missing) +
                               ": их ячейки пусты, строки без них не проверяются");
    return header;
}

// The inputs' headers in the list's order. One refusal in readListCells cuts this text at «N, кН»,
// so the force's header must keep these words.
std::string expectedColumns()
{
    std::vector<std::string> names;
    for (std::size_t k = 0; k < listInputCount; ++k)
        names.push_back(std::string(listHeader(static_cast<ListColumn>(k))));
    return joined(names);
}

std::string lineText(std::size_t line)
{
    return "строка " + std::to_string(line);
}

// The lines of `lines` as a note: «строки 3, 7, 12», the first ten of them.
std::string linesText(const std::vector<std::size_t> &lines)
{
    std::string text = lines.size() == 1 ? "строка " : "строки ";
    // Twelve lines give the first ten numbers and «и ещё 2».
    for (std::size_t k = 0; k < lines.size() && k < 10; ++k) {
        if (k > 0)
            text += ", ";
        text += std::to_string(lines[k]);
    }
    if (lines.size() > 10)
        text += " и ещё " + std::to_string(lines.size() - 10);
    return text;
}

// How the number cells of `rows` write their decimals: with a comma where some show it (a comma
// that cannot be a thousands' one) and none a point, the reverse likewise, else as the user does.
DecimalUse decimalsOf(const std::vector<ListEntry> &rows,
                      const std::vector<std::array<bool, listInputCount>> &fromNumbers)
{
    // Both flags are gathered over all rows before anything is decided, so one cell with the
    // opposite separator anywhere is enough to fall back on the user's.
    bool comma = false;
    bool point = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Steps through the enumeration by value, which needs the number columns to follow each
        // other from Force to WorkConditions.
        for (ListColumn column = ListColumn::Force; column <= ListColumn::WorkConditions;
             column = static_cast<ListColumn>(static_cast<std::size_t>(column) + 1)) {
            const auto k = static_cast<std::size_t>(column);
            // The text of a workbook's number is already in the user's form and says nothing of
            // how the source writes decimals.
            if (fromNumbers[r][k])
                continue;
            const std::string &text = rows[r].cells[k];
            const bool hasComma = text.find(',') != std::string::npos;
            const bool hasPoint = text.find('.') != std::string::npos;
            // Read as the other separator, which takes it only where it cannot group thousands.
            if (hasComma && !hasPoint && readListNumber(text, ".").value)
                comma = true;
            if (hasPoint && !hasComma && readListNumber(text, ",").value)
                point = true;
        }
    }
    // Neither separator seen, or both, ends in DecimalUse::User.
    if (comma && !point)
        return DecimalUse::Comma;
    if (point && !comma)
        return DecimalUse::Point;
    return DecimalUse::User;
}

// Starts from an empty ListReading, so the rows and notes gathered before the refusal are dropped:
// a source is taken whole or not at all.
ListReading refusedReading(std::string reason)
{
    ListReading reading;
    reading.refusal = std::move(reason);
    return reading;
}

constexpr std::string_view noTable = "Файл не таблица: в нём не текст CSV или TSV и не книга XLSX";

} // namespace

// Works in two passes. The first walks the rows from the top, finds the header or settles for the
// list's order, and copies the cells as they are. The second rewrites them in the user's form,
// which it can do only when decimalsOf has seen the numbers of all rows. A refusal at any point
// returns without rows.
ListReading readListCells(const std::vector<std::vector<SourceCell>> &rows,
                          std::string_view decimalSeparator, std::size_t existing)
{
    ListReading reading;
    // Empty until a header or a first row with numbers is met. While it is empty, texts are judged
    // as a title or a header; afterwards a row of texts that is no header is a member.
    std::optional<ColumnMap> map;
    // Tells that the columns in force are the list's own order. A header met later clears it, and
    // with it the check for numbers after the loop.
    bool headerless = false;
    std::vector<std::size_t> blankLines;
    std::vector<std::size_t> titleLines;
    std::vector<std::size_t> headerLines; // headers below the first row read
    bool unreadCells = false; // cells after the list's own where there is no header
    // Runs parallel to reading.rows: one entry is pushed with each row, and decimalsOf and the
    // second pass index both alike.
    std::vector<std::array<bool, listInputCount>> fromNumbers;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<SourceCell> &row = rows[r];
        const std::size_t line = r + 1;
        // Blank rows above the table are passed over in silence; only those met after the columns
        // are known get a note.
        if (isBlank(row)) {
            if (map)
                blankLines.push_back(line);
            continue;
        }
        // One number anywhere in the row is enough for it not to be tried as a header.
        const bool numbers = std::any_of(row.begin(), row.end(), holdsNumber);
        if (!numbers) {
            if (std::optional<Header> header = readHeader(row, !map)) {
                // Above the table such a header ends the reading. Further down the row is skipped
                // and the columns in force stay as they were.
                if (header->inputs == 0) {
                    reading.notes.push_back(lineText(line) +
                                            " называет только результаты; они считаются заново, "
                                            "а столбцов исходных данных в ней нет");
                    if (!map) {
                        return refusedReading(
                            "Столбцы не узнаны: в заголовке нет ни одного столбца "
                            "исходных данных. Ожидаются " +
                            expectedColumns());
                    }
                    continue;
                }
                if (map)
                    headerLines.push_back(line);
                // Only the rows below are read by the new columns: the cells of those above have
                // been copied already.
                map = header->map;
                headerless = false;
                for (std::string &note : header->notes)
                    reading.notes.push_back(std::move(note));
                continue;
            }
            if (!map) {
                // Two or more texts without a known column look like a header whose names are
                // strange, and reading on would lose its columns unsaid. Fewer are taken for a
                // title above the table.
                const auto filled = std::count_if(row.begin(), row.end(), [](const SourceCell &c) {
                    return !foldedListName(c.text).empty();
                });
                if (filled >= 2) {
                    std::vector<std::string> cells;
                    for (const SourceCell &cell : row) {
                        if (!foldedListName(cell.text).empty())
                            cells.push_back(quoted(cell.text));
                    }
                    return refusedReading("Столбцы не узнаны: " + joined(cells) +
                                          ". Ожидаются заголовки " + expectedColumns() +
                                          " или, без заголовка, столбцы в этом порядке");
                }
                titleLines.push_back(line);
                continue;
            }
        }
        // Reached with a number in the row: a row of texts before any header was either skipped or
        // refused above.
        if (!map) {
            map = listOrder();
            headerless = true;
            reading.notes.push_back("Заголовка нет: столбцы прочитаны по порядку: " +
                                    expectedColumns());
        }
        // Asked before the row is added, so a list may be filled to listRowLimit exactly; one row
        // more refuses the whole source instead of cutting it off.
        if (existing + reading.rows.size() >= listRowLimit) {
            return refusedReading("Строк больше, чем вмещает список: в нём может быть не более " +
                                  std::to_string(listRowLimit) + " элементов");
        }
        ListEntry entry;
        std::array<bool, listInputCount> numbered {};
        for (std::size_t k = 0; k < listInputCount; ++k) {
            // An input without a column, or one beyond the end of a short row, stays an empty cell
            // of the entry.
            const std::optional<std::size_t> at = (*map)[k];
            if (!at || *at >= row.size())
                continue;
            const SourceCell &cell = row[*at];
            entry.cells[k] = cell.text;
            entry.problems[k] = cell.problem;
            numbered[k] = cell.number.has_value();
        }
        // A header would have listed these cells in its notes; without one they are only
        // remembered, for a single note at the end.
        if (headerless) {
            for (std::size_t k = listInputCount; k < row.size(); ++k)
                unreadCells =
                    unreadCells || !foldedListName(row[k].text).empty() || holdsNumber(row[k]);
        }
        reading.rows.push_back(std::move(entry));
        fromNumbers.push_back(numbered);
    }
    if (headerless) {
        // Form5's order and not one number where the numbers stand: these columns are no list's.
        const bool anyNumber = std::any_of(rows.begin(), rows.end(), [](const auto &row) {
            // Looks at the places of the numbers only. A number elsewhere, as in a mark written
            // «12», made the row a member's but does not show that the columns are the list's.
            for (std::size_t k = static_cast<std::size_t>(ListColumn::Force);
                 k <= static_cast<std::size_t>(ListColumn::WorkConditions) && k < row.size(); ++k) {
                if (holdsNumber(row[k]))
                    return true;
            }
            return false;
        });
        if (!anyNumber) {
            // Names the columns from the force on, leaving out the mark and the norms before it.
            return refusedReading("Столбцы не узнаны: нет ни заголовка, ни чисел в столбцах " +
                                  expectedColumns().substr(expectedColumns().find("N, кН")));
        }
    }
    // Here there were only blank rows and titles, or no rows at all.
    if (!map) {
        return refusedReading("В данных нет ни одного элемента: нет ни заголовка (" +
                              expectedColumns() + "), ни строк с числами");
    }

    // One decision for all rows, so that a cell that could be read either way is read as its
    // neighbours are.
    const DecimalUse use = decimalsOf(reading.rows, fromNumbers);
    const std::string_view usedSeparator = use == DecimalUse::Comma ? ","
        : use == DecimalUse::Point                                  ? "."
                                                                    : decimalSeparator;
    if (usedSeparator != decimalSeparator)
        reading.notes.push_back("Числа записаны с десятичным разделителем «" +
                                std::string(usedSeparator) + "»: так они и прочитаны");
    for (std::size_t r = 0; r < reading.rows.size(); ++r) {
        ListEntry &entry = reading.rows[r];
        for (std::size_t k = 0; k < listInputCount; ++k) {
            const auto column = static_cast<ListColumn>(k);
            // A cell that came with a problem keeps the text it came with, beside the problem.
            if (!entry.problems[k].empty())
                continue;
            // Marks, norms, types and a workbook's numbers hold nothing that depends on the
            // source's separator and are only put in the list's form.
            if (column < ListColumn::Force || column > ListColumn::WorkConditions ||
                fromNumbers[r][k]) {
                entry.cells[k] = enteredListText(column, entry.cells[k], decimalSeparator);
                continue;
            }
            ListNumber number = readListNumber(entry.cells[k], decimalSeparator, use);
            entry.problems[k] = std::move(number.problem);
            // The problem has been moved out of `number` by now, so the entry's own is asked.
            // Where there is neither a number nor a problem, the cell is treated as any other
            // text.
            entry.cells[k] = number.value || !entry.problems[k].empty()
                ? std::move(number.text)
                : enteredListText(column, entry.cells[k], decimalSeparator);
        }
    }
    if (!titleLines.empty())
        reading.notes.push_back("Пропущены строки над таблицей: " + linesText(titleLines));
    if (!headerLines.empty())
        reading.notes.push_back("Заголовок посреди данных (" + linesText(headerLines) +
                                "): строки ниже прочитаны по его столбцам");
    if (!blankLines.empty())
        reading.notes.push_back("Пропущены пустые строки: " + linesText(blankLines));
    if (unreadCells)
        reading.notes.push_back("Столбцы после «" + std::string(listHeader(ListColumn::TypeY)) +
                                "» не прочитаны: результаты считаются заново");
    return reading;
}

namespace {

// A text file has no number cells, so `number` stays empty throughout and every numeral passes
// through decimalsOf and readListNumber.
std::vector<std::vector<SourceCell>> sourceRows(std::string_view text, char delimiter)
{
    std::vector<std::vector<SourceCell>> rows;
    for (std::vector<std::string> &fields : splitDelimited(text, delimiter)) {
        std::vector<SourceCell> row;
        row.reserve(fields.size());
        for (std::string &field : fields)
            row.push_back(SourceCell {std::move(field), std::nullopt, {}});
        rows.push_back(std::move(row));
    }
    return rows;
}

// The largest file the list reads: a list at its limit of rows takes a tenth of it.
constexpr std::size_t fileLimit = 64 * 1024 * 1024;

} // namespace

// Measures the text before it is split, so an oversized paste costs nothing more. Unlike
// readListText it does not decode: the text is split as given.
ListReading readListPaste(std::string_view text, std::string_view decimalSeparator,
                          std::size_t existing)
{
    if (text.size() > fileLimit)
        return refusedReading("Вставка слишком велика: более 64 МБ текста");
    return readListCells(sourceRows(text, delimiterOf(text, '\t')), decimalSeparator, existing);
}

ListFileKind listFileKind(std::string_view bytes)
{
    // The signatures are looked at before the decoding, so that a workbook gets its own refusal
    // and not that of a file which is no text.
    if (bytes.starts_with("PK\x03\x04"))
        return ListFileKind::Workbook;
    if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return ListFileKind::OldWorkbook;
    // Only the first 16 384 bytes are tried, which keeps the answer quick for a large file; what
    // follows them is not vouched for.
    if (!decodeText(bytes.substr(0, std::min<std::size_t>(bytes.size(), 4096 * 4))))
        return ListFileKind::NoTable;
    return ListFileKind::Text;
}

// Goes from the cheapest check to the dearest: the size, the kind by the first bytes, the decoding
// of the whole, then the rows.
ListReading readListText(std::string_view bytes, std::string_view decimalSeparator,
                         std::size_t existing)
{
    if (bytes.size() > fileLimit)
        return refusedReading("Файл слишком велик для списка: более 64 МБ");
    switch (listFileKind(bytes)) {
    case ListFileKind::Workbook:
        return refusedReading("Файл — книга XLSX (или другой архив ZIP), а не текст CSV");
    case ListFileKind::OldWorkbook:
        return refusedReading(
            "Файл — книга Excel старого формата (.xls), которую список не читает: "
            "сохраните её как .xlsx или CSV");
    case ListFileKind::NoTable:
        return refusedReading(std::string(noTable));
    case ListFileKind::Text:
        break;
    }
    // Decoded again in full, since listFileKind saw the beginning only and bytes further on may
    // still be no text.
    const std::optional<DecodedText> decoded = decodeText(bytes);
    if (!decoded)
        return refusedReading(std::string(noTable));
    ListReading reading = readListCells(sourceRows(decoded->text, delimiterOf(decoded->text, ',')),
                                        decimalSeparator, existing);
    // Put before the other notes, as a wrong guess of the encoding would explain whatever they
    // say. A refusal carries no notes.
    if (reading.refusal.empty() && decoded->encoding == TextEncoding::Windows1251)
        reading.notes.insert(reading.notes.begin(),
                             "Файл не в UTF-8: прочитан в кодировке Windows-1251");
    return reading;
}

} // namespace vornel
