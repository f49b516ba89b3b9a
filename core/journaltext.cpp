// SPDX-License-Identifier: MIT
#include "core/journaltext.h"

#include "core/linewriter.h"
#include "core/numberformat.h"
#include "core/table.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace vornel {

namespace {

constexpr std::array<JournalColumn, journalColumnCount> columns {
    JournalColumn::DateTime, JournalColumn::Member, JournalColumn::Table,  JournalColumn::First,
    JournalColumn::Second,   JournalColumn::Units,  JournalColumn::Result, JournalColumn::Line};

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day)
{
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The pattern's pieces: a run of one date letter, or literal text.
struct PatternPiece
{
    char letter = 0; // 'd', 'M', 'y'; 0 for literal text
    std::size_t count = 0;
    std::string text;
};

// The pieces of `pattern`; none where a piece is no day, month or year the journal writes.
std::optional<std::vector<PatternPiece>> piecesOf(std::string_view pattern)
{
    std::vector<PatternPiece> pieces;
    const auto literal = [&pieces](std::string_view text) {
        if (pieces.empty() || pieces.back().letter != 0)
            pieces.push_back({});
        pieces.back().text += text;
    };
    for (std::size_t k = 0; k < pattern.size();) {
        const char c = pattern[k];
        if (c == '\'') {
            const std::size_t close = pattern.find('\'', k + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            literal(close == k + 1 ? std::string_view("'") : pattern.substr(k + 1, close - k - 1));
            k = close + 1;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            std::size_t count = 1;
            while (k + count < pattern.size() && pattern[k + count] == c)
                ++count;
            const bool written =
                ((c == 'd' || c == 'M') && count <= 2) || (c == 'y' && (count == 2 || count == 4));
            if (!written)
                return std::nullopt;
            pieces.push_back({c, count, {}});
            k += count;
        } else {
            literal(pattern.substr(k, 1));
            ++k;
        }
    }
    return pieces;
}

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

} // namespace

double spreadsheetSerial(const JournalDateTime &time)
{
    // 30 December 1899 is day 0, as spreadsheets count from 1900 with its 29 February.
    const long long days = daysFromCivil(time.year, time.month, time.day) + 25569;
    const int seconds = time.hours * 3600 + time.minutes * 60 + time.seconds;
    return static_cast<double>(days) + seconds / 86400.0;
}

// The pieces of the pattern the journal writes for `format`.
static std::vector<PatternPiece> datePieces(const JournalFormat &format)
{
    return piecesOf(journalDatePattern(format.datePattern)).value_or(std::vector<PatternPiece> {});
}

std::string journalDatePattern(std::string_view pattern)
{
    if (!pattern.empty() && piecesOf(pattern))
        return std::string(pattern);
    return "yyyy-MM-dd";
}

std::string journalDateTimeText(const JournalDateTime &time, const JournalFormat &format)
{
    std::string text;
    for (const PatternPiece &piece : datePieces(format)) {
        switch (piece.letter) {
        case 'd':
            text += piece.count == 2 ? twoDigits(time.day) : std::to_string(time.day);
            break;
        case 'M':
            text += piece.count == 2 ? twoDigits(time.month) : std::to_string(time.month);
            break;
        case 'y':
            text += piece.count == 2 ? twoDigits(time.year) : std::to_string(time.year);
            break;
        default:
            text += piece.text;
        }
    }
    return text + ' ' + twoDigits(time.hours) + ':' + twoDigits(time.minutes) + ':' +
        twoDigits(time.seconds);
}

std::string spreadsheetDateTimeFormat(const JournalFormat &format)
{
    std::string code;
    for (const PatternPiece &piece : datePieces(format)) {
        if (piece.letter != 0) {
            // Spreadsheets write the month with a small m, as they do the minutes after hours.
            code += std::string(piece.count, piece.letter == 'M' ? 'm' : piece.letter);
            continue;
        }
        // Literal text, each character escaped: a spreadsheet would take "/" for the system's
        // date separator and a letter for a part of the date.
        for (const char c : piece.text) {
            if (c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80)
                code += '\\';
            code += c;
        }
    }
    return code + " hh:mm:ss";
}

namespace {

// What a member check's row holds in a column of numbers that no table's symbol there names, and
// the word its header names the check by: Ry and k. Its governing slenderness stands under the
// symbol of the tables' own, λ̄ by SP 16 and λ by SNiP, as the row's «Таблица» names the norms;
// a header naming the check there too would widen the column past the journal's least width.
struct CheckQuantity
{
    JournalColumn column;
    std::string_view symbol;
    std::string_view check;
};
constexpr CheckQuantity checkQuantities[] = {
    {JournalColumn::Second, "Ry", "проверка"},
    {JournalColumn::Result, "k", "проверка"},
};

} // namespace

std::string journalHeader(JournalColumn column)
{
    // The symbols of a column of numbers, each with the tables it stands for there, in the
    // order of the tables, then the member check's: "φ (72, Д.1); φe (74, 75); k (проверка)".
    const auto quantities = [column](auto symbolOf) {
        std::vector<std::pair<std::string, std::string>> groups;
        const auto add = [&groups](const std::string &symbol, std::string_view where) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&symbol](const auto &g) { return g.first == symbol; });
            if (group == groups.end())
                groups.emplace_back(symbol, std::string(where));
            else
                group->second += ", " + std::string(where);
        };
        for (const Table table : allTables)
            add(std::string(symbolOf(describe(table))), tableNumber(table));
        for (const CheckQuantity &quantity : checkQuantities) {
            if (quantity.column == column)
                add(std::string(quantity.symbol), quantity.check);
        }
        std::string text;
        for (const auto &[symbol, tables] : groups) {
            if (!text.empty())
                text += "; ";
            text += std::string(symbol) + " (" + tables + ')';
        }
        return text;
    };
    switch (column) {
    case JournalColumn::DateTime:
        return "Дата и время";
    case JournalColumn::Member:
        return "Элемент";
    case JournalColumn::Table:
        return "Таблица";
    case JournalColumn::First:
        return quantities([](const TableDescription &d) { return d.first().accessibleName; });
    case JournalColumn::Second:
        return quantities([](const TableDescription &d) {
            // A list's input names itself in the small letters of the others.
            return d.second().choices.empty() ? d.second().accessibleName : d.second().symbol;
        });
    case JournalColumn::Units:
        return "Единицы Ry";
    case JournalColumn::Result:
        return quantities([](const TableDescription &d) {
            return symbolText(d.resultSymbol, LineMarkup::PlainText);
        });
    case JournalColumn::Line:
        return "Вывод";
    }
    return {};
}

JournalCell journalNumber(std::string text, double value, std::string_view decimalSeparator)
{
    const int decimals = decimalsShown(text, decimalSeparator);
    return {std::move(text), value, CellKind::Number, decimals};
}

JournalCell journalCell(const JournalRow &row, JournalColumn column, const JournalFormat &format)
{
    const Derivation &d = row.derivation;
    const std::string_view decimalSeparator = format.decimalSeparator;
    const auto number = [decimalSeparator](std::string text, double value) {
        return journalNumber(std::move(text), value, decimalSeparator);
    };
    if (column == JournalColumn::DateTime)
        return {journalDateTimeText(row.time, format), spreadsheetSerial(row.time),
                CellKind::DateTime};
    if (column == JournalColumn::Member)
        return {row.member, std::nullopt};
    if (row.cells)
        return row.cells(column, format);
    switch (column) {
    case JournalColumn::DateTime:
    case JournalColumn::Member:
        break;
    case JournalColumn::Table:
        return {std::string(tableNumber(d.table)), std::nullopt};
    case JournalColumn::First:
        return number(formatGeneral(d.first.typed, decimalSeparator), d.first.typed);
    case JournalColumn::Second:
        // Table D.1's type of section by its letter, which is no number for a spreadsheet.
        if (const auto chosen = choiceName(describe(d.table).second(), d.second.used))
            return {std::string(*chosen), std::nullopt};
        return number(formatGeneral(d.second.typed, decimalSeparator), d.second.typed);
    case JournalColumn::Units:
        return {describe(d.table).hasUnits() ? std::string(unitsSymbol(d.units)) : std::string(),
                std::nullopt};
    case JournalColumn::Result:
        // As the line writes it, "0,980", where the window shows "0,98".
        return number(coefficientText(d.shown, decimalSeparator), d.shown);
    case JournalColumn::Line:
        return {derivationLine(d, decimalSeparator), std::nullopt};
    }
    return {};
}

JournalCells journalCells(const JournalRow &row, const JournalFormat &format)
{
    JournalCells cells;
    for (std::size_t k = 0; k < columns.size(); ++k)
        cells[k] = journalCell(row, columns[k], format);
    return cells;
}

namespace {

// The journal's rows as the table the forms are written from.
struct JournalTable
{
    std::array<std::string, journalColumnCount> headerTexts;
    std::array<std::string_view, journalColumnCount> headers;
    std::vector<JournalCell> cells;

    explicit JournalTable(std::span<const JournalCells> rows)
    {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            headerTexts[k] = journalHeader(columns[k]);
            headers[k] = headerTexts[k];
        }
        cells.reserve(rows.size() * journalColumnCount);
        for (const JournalCells &row : rows)
            cells.insert(cells.end(), row.begin(), row.end());
    }
    [[nodiscard]] CellTable table() const { return {headers, cells}; }
};

} // namespace

std::string journalTsv(std::span<const JournalCells> rows)
{
    return cellTableTsv(JournalTable(rows).table());
}

std::string journalHtml(std::span<const JournalCells> rows, std::string_view dateTimeFormat)
{
    return cellTableHtml(JournalTable(rows).table(), dateTimeFormat);
}

std::string journalCsv(std::span<const JournalCells> rows, std::string_view decimalSeparator)
{
    return cellTableCsv(JournalTable(rows).table(), decimalSeparator);
}

} // namespace vornel
