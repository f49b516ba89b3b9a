// SPDX-License-Identifier: MIT
#include "core/journaltext.h"

#include "core/numberformat.h"
#include "core/table.h"

#include <cstdio>

namespace vornel {

namespace {

constexpr std::array<JournalColumn, journalColumnCount> columns {
    JournalColumn::Time,  JournalColumn::Table,  JournalColumn::First, JournalColumn::Second,
    JournalColumn::Units, JournalColumn::Result, JournalColumn::Line};

std::string clockText(ClockTime time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    return text;
}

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

} // namespace

std::string_view journalHeader(JournalColumn column)
{
    switch (column) {
    case JournalColumn::Time:
        return "Время";
    case JournalColumn::Table:
        return "Таблица";
    case JournalColumn::First:
        return "λ или λ̄";
    case JournalColumn::Second:
        return "Ry, m или тип";
    case JournalColumn::Units:
        return "Единицы Ry";
    case JournalColumn::Result:
        return "Результат";
    case JournalColumn::Line:
        return "Вывод";
    }
    return {};
}

JournalCell journalCell(const JournalRow &row, JournalColumn column,
                        std::string_view decimalSeparator)
{
    const Derivation &d = row.derivation;
    switch (column) {
    case JournalColumn::Time:
        return {clockText(row.time), std::nullopt};
    case JournalColumn::Table:
        return {std::string(tableNumber(d.table)), std::nullopt};
    case JournalColumn::First:
        return {formatGeneral(d.first.typed, decimalSeparator), d.first.typed};
    case JournalColumn::Second:
        // Table D.1's type of section by its letter, which is no number for a spreadsheet.
        if (const auto chosen = choiceName(describe(d.table).second(), d.second.used))
            return {std::string(*chosen), std::nullopt};
        return {formatGeneral(d.second.typed, decimalSeparator), d.second.typed};
    case JournalColumn::Units:
        return {describe(d.table).hasUnits() ? std::string(unitsSymbol(d.units)) : std::string(),
                std::nullopt};
    case JournalColumn::Result:
        return {shownCoefficient(d.result(), decimalSeparator), d.shown};
    case JournalColumn::Line:
        return {derivationLine(d, decimalSeparator), std::nullopt};
    }
    return {};
}

JournalCells journalCells(const JournalRow &row, std::string_view decimalSeparator)
{
    JournalCells cells;
    for (std::size_t k = 0; k < columns.size(); ++k)
        cells[k] = journalCell(row, columns[k], decimalSeparator);
    return cells;
}

std::string journalTsv(std::span<const JournalCells> rows)
{
    std::string text;
    for (const JournalColumn column : columns) {
        if (column != columns.front())
            text += '\t';
        text += journalHeader(column);
    }
    for (const JournalCells &cells : rows) {
        text += '\n';
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k > 0)
                text += '\t';
            text += cells[k].text;
        }
    }
    return text;
}

std::string journalHtml(std::span<const JournalCells> rows)
{
    std::string text = "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
                       "charset=\"utf-8\"></head><body><table><thead><tr>";
    for (const JournalColumn column : columns) {
        text += "<th>";
        appendHtmlEscaped(text, journalHeader(column));
        text += "</th>";
    }
    text += "</tr></thead><tbody>";
    for (const JournalCells &cells : rows) {
        text += "<tr>";
        for (const JournalCell &cell : cells) {
            // A number's cell also carries its value in the notation every spreadsheet reads
            // alike (sdval with the standard format of sdnum for LibreOffice, x:num for Excel):
            // pasted where the spreadsheet's locale differs from ours, "0,567" would otherwise be
            // taken as 567.
            if (cell.value) {
                const std::string machine = formatGeneral(*cell.value, ".");
                text += "<td sdval=\"" + machine + "\" sdnum=\"1033;\" x:num=\"" + machine + "\">";
            } else {
                text += "<td>";
            }
            appendHtmlEscaped(text, cell.text);
            text += "</td>";
        }
        text += "</tr>";
    }
    text += "</tbody></table></body></html>";
    return text;
}

std::string journalCsv(std::span<const JournalCells> rows, std::string_view decimalSeparator)
{
    // Where the comma separates decimals, spreadsheets split CSV fields at semicolons.
    const char separator = decimalSeparator == "," ? ';' : ',';
    std::string text = "\xEF\xBB\xBF";
    for (const JournalColumn column : columns) {
        if (column != columns.front())
            text += separator;
        appendCsvField(text, journalHeader(column), separator);
    }
    text += "\r\n";
    for (const JournalCells &cells : rows) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k > 0)
                text += separator;
            appendCsvField(text, cells[k].text, separator);
        }
        text += "\r\n";
    }
    return text;
}

} // namespace vornel
