// SPDX-License-Identifier: MIT
// The journal's texts: the cells of a row, and the three forms of a list of rows read back as a
// reader of each form reads them (a spreadsheet's CSV import, a parser of HTML tables, a split at
// tabs), each form with the header row first, whatever a cell holds.
#include "core/journaltext.h"
#include "core/numberformat.h"

#include <QList>
#include <QTest>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace vornel;

namespace {

using Cells = std::vector<std::string>;

// Each column of numbers names every quantity it holds with its tables.
const Cells headers {"Дата и время",
                     "Элемент",
                     "Таблица",
                     "λ (72); λ̄ (74, Д.1); λ̄ef (75)",
                     "Ry (72, проверка); mef (74); m (75); тип сечения (Д.1)",
                     "Единицы Ry",
                     "φ (72, Д.1); φe (74, 75); k (проверка)",
                     "Вывод"};

JournalCells cellsOfTexts(const Cells &texts)
{
    JournalCells cells;
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k].text = texts.at(k);
    return cells;
}

Cells textsOf(const JournalCells &cells)
{
    Cells texts;
    for (const JournalCell &cell : cells)
        texts.push_back(cell.text);
    return texts;
}

// Splits `text` at `separator`.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + separator.size();
    }
}

// Reads CSV as a spreadsheet's import does: records end with CRLF, fields are separated by
// `separator`, a field in quotes may hold the separator, line ends and doubled quotes. A quote
// inside an unquoted field, or text after a closing quote, is malformed: an empty result.
std::vector<Cells> readCsv(std::string_view text, char separator)
{
    std::vector<Cells> records;
    Cells record;
    std::string field;
    bool quoted = false;
    bool afterQuote = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted) {
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
                field += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
                afterQuote = true;
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (!field.empty() || afterQuote)
                return {};
            quoted = true;
        } else if (c == separator || (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) {
            record.push_back(field);
            field.clear();
            afterQuote = false;
            if (c == '\r') {
                records.push_back(record);
                record.clear();
                ++k;
            }
        } else {
            if (afterQuote)
                return {};
            field += c;
        }
    }
    if (quoted || !field.empty() || !record.empty())
        return {}; // the last record ends without its CRLF
    return records;
}

// A cell of an HTML table as a reader finds it: its tag, attributes and text.
struct HtmlCell
{
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;
};

std::string unescapeHtml(std::string_view text)
{
    static const std::map<std::string, std::string, std::less<>> entities {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        bool replaced = false;
        if (text[k] == '&') {
            for (const auto &[entity, character] : entities) {
                if (text.substr(k, entity.size()) == entity) {
                    out += character;
                    k += entity.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[k];
    }
    return out;
}

// The rows of the first table in `html`, as a parser of HTML tables reads them: each <tr> a row,
// each <th> or <td> a cell whose text runs to its end tag. Text in a cell holds no markup;
// anything else is malformed and gives no rows.
std::vector<std::vector<HtmlCell>> readHtmlTable(std::string_view html)
{
    std::vector<std::vector<HtmlCell>> rows;
    std::size_t at = html.find("<table");
    const std::size_t end = html.find("</table>");
    if (at == std::string_view::npos || end == std::string_view::npos)
        return {};
    while (true) {
        at = html.find('<', at + 1);
        if (at >= end)
            return rows;
        const std::size_t close = html.find('>', at);
        const std::string_view tag = html.substr(at + 1, close - at - 1);
        const std::string_view name = tag.substr(0, tag.find(' '));
        if (name == "tr") {
            rows.emplace_back();
        } else if (name == "td" || name == "th") {
            if (rows.empty())
                return {};
            HtmlCell cell {std::string(name), {}, {}};
            // attributes: name="value", separated by blanks
            std::string_view rest = tag.substr(name.size());
            while (rest.find('=') != std::string_view::npos) {
                const std::size_t equals = rest.find('=');
                const std::size_t open = rest.find('"', equals);
                const std::size_t shut = rest.find('"', open + 1);
                if (open != equals + 1 || shut == std::string_view::npos)
                    return {};
                std::string key(rest.substr(0, equals));
                key.erase(0, key.find_first_not_of(' '));
                cell.attributes[key] = unescapeHtml(rest.substr(open + 1, shut - open - 1));
                rest = rest.substr(shut + 1);
            }
            const std::size_t textEnd = html.find('<', close);
            cell.text = unescapeHtml(html.substr(close + 1, textEnd - close - 1));
            const std::string endTag = "</" + cell.tag + ">";
            if (html.substr(textEnd, endTag.size()) != endTag)
                return {};
            rows.back().push_back(cell);
            at = textEnd;
        } else if (name != "/tr" && name != "thead" && name != "/thead" && name != "tbody" &&
                   name != "/tbody" && name != "/td" && name != "/th") {
            return {};
        }
    }
}

const JournalRow row72 {
    {2027, 1, 3, 9, 5, 7}, "К-1", *derive(Table::Table72, 84.6, 315, UnitsCode::Mpa)};
const JournalRow rowKgf {
    {2027, 1, 3, 9, 6, 0}, "", *derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2)};
const JournalRow row74 {{2027, 1, 3, 10, 0, 30}, "Б-2", *derive(Table::Table74, 2.75, 0.25)};
const JournalRow row75 {{2026, 12, 31, 23, 59, 59}, "", *derive(Table::Table75, 0.6, 0.3)};
const JournalRow rowD1 {{2027, 1, 3, 11, 0, 0}, "К-1", *derive(Table::TableD1, 2.3, 1)};
// shown as 0,98 by the window, written 0,980 by the line
const JournalRow rowTrailingZero {
    {2027, 1, 3, 12, 0, 0}, "", *derive(Table::Table72, 14.5, 200, UnitsCode::Mpa)};

const JournalFormat russian {",", "dd.MM.yyyy"};
const JournalFormat american {".", "M/d/yy"};

} // namespace

class JournalTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each cell of a row: its text in the format given, and the value a spreadsheet gets for
    // the date and time, the inputs and the result only.
    void cellsOfARow_data()
    {
        QTest::addColumn<int>("row"); // 0: table 72 in MPa, 1: in kgf/cm2, 2: table 74, 3: 75,
                                      // 4: D.1, 5: a result with a trailing zero
        QTest::addColumn<bool>("inRussian"); // else in American
        QTest::addColumn<QStringList>("texts"); // all but the line
        QTest::addColumn<QList<double>>("values"); // date, first, second, result; NaN: text
        QTest::addColumn<QList<int>>("decimals"); // first, second, result

        const double jan3 = 46390; // 2027-01-03
        QTest::newRow("72 in MPa, Russian")
            << 0 << true
            << QStringList {"03.01.2027 09:05:07", "К-1", "72", "84,6", "315", "МПа", "0,567"}
            << QList<double> {jan3 + (9 * 3600 + 5 * 60 + 7) / 86400.0, 84.6, 315, 0.567}
            << QList<int> {1, 0, 3};
        QTest::newRow("72 in kgf/cm2, American")
            << 1 << false
            << QStringList {"1/3/27 09:06:00", "", "72", "50", "3875.4", "кгс/см²", "0.802"}
            << QList<double> {jan3 + (9 * 3600 + 6 * 60) / 86400.0, 50, 3875.4, 0.802}
            << QList<int> {0, 1, 3};
        QTest::newRow("74 has no units")
            << 2 << true
            << QStringList {"03.01.2027 10:00:30", "Б-2", "74", "2,75", "0,25", "", "0,634"}
            << QList<double> {jan3 + (10 * 3600 + 30) / 86400.0, 2.75, 0.25, 0.634}
            << QList<int> {2, 2, 3};
        QTest::newRow("75, the last second of a year")
            << 3 << false << QStringList {"12/31/26 23:59:59", "", "75", "0.6", "0.3", "", "0.766"}
            << QList<double> {jan3 - 3 + 86399 / 86400.0, 0.6, 0.3, 0.766} << QList<int> {1, 1, 3};
        // The type of section by its letter, which a spreadsheet must not take for a number.
        QTest::newRow("D.1 names its table and its type")
            << 4 << true
            << QStringList {"03.01.2027 11:00:00", "К-1", "Д.1", "2,3", "b", "", "0,777"}
            << QList<double> {jan3 + 11 / 24.0, 2.3, std::nan(""), 0.777} << QList<int> {1, 0, 3};
        // The journal writes a coefficient as the line does, three decimals, where the window
        // drops the trailing zero.
        QTest::newRow("72, a result with a trailing zero")
            << 5 << true
            << QStringList {"03.01.2027 12:00:00", "", "72", "14,5", "200", "МПа", "0,980"}
            << QList<double> {jan3 + 0.5, 14.5, 200, 0.98} << QList<int> {1, 0, 3};
    }
    void cellsOfARow()
    {
        QFETCH(int, row);
        QFETCH(bool, inRussian);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, decimals);
        const JournalRow journalRow =
            std::array {row72, rowKgf, row74, row75, rowD1, rowTrailingZero}.at(row);
        const JournalFormat &format = inRussian ? russian : american;
        const JournalCells cells = journalCells(journalRow, format);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(QString::fromStdString(cells[k].text), texts[k]);
        QCOMPARE(cells[7].text, derivationLine(journalRow.derivation, format.decimalSeparator));
        const std::array<int, 4> valued {0, 3, 4, 6};
        for (std::size_t k = 0; k < valued.size(); ++k) {
            const JournalCell &cell = cells[valued[k]];
            if (std::isnan(values[k])) {
                QVERIFY(!cell.value);
                QCOMPARE(cell.kind, CellKind::Text);
                continue;
            }
            QVERIFY(cell.value);
            QCOMPARE(*cell.value, values[k]);
            QCOMPARE(cell.kind, k == 0 ? CellKind::DateTime : CellKind::Number);
            if (k > 0)
                QCOMPARE(cell.decimals, decimals[int(k) - 1]);
        }
        for (const int k : {1, 2, 5, 7}) {
            QVERIFY2(!cells[k].value, qPrintable(QString::number(k)));
            QCOMPARE(cells[k].kind, CellKind::Text);
        }
        for (int k = 0; k < journalColumnCount; ++k)
            QCOMPARE(journalCell(journalRow, JournalColumn(k), format), cells[k]);
    }

    // A row of a calculation that is no table's lookup: its calculation writes every cell but the
    // date and time and the member's mark, which are the row's, in the format asked; the forms
    // write its cells as they write a table's.
    void cellsSuppliedByTheCalculation()
    {
        const auto supplied = [](JournalColumn column, const JournalFormat &format) {
            if (column == JournalColumn::Result)
                return JournalCell {"0" + format.decimalSeparator + "952", 0.952, CellKind::Number};
            return JournalCell {"column " + std::to_string(int(column)), std::nullopt};
        };
        const JournalRow row {{2027, 1, 3, 9, 5, 7}, "К-1", {}, supplied};
        const JournalCells cells = journalCells(row, american);
        QCOMPARE(cells[0].text, std::string("1/3/27 09:05:07"));
        QCOMPARE(cells[0].kind, CellKind::DateTime);
        QCOMPARE(cells[1].text, std::string("К-1"));
        for (const int k : {2, 3, 4, 5, 7})
            QCOMPARE(cells[k], (JournalCell {"column " + std::to_string(k), std::nullopt}));
        QCOMPARE(cells[6], (JournalCell {"0.952", 0.952, CellKind::Number}));
        QCOMPARE(journalCells(row, russian)[6].text, std::string("0,952"));
        const std::vector<JournalCells> rows {cells};
        QVERIFY(journalTsv(rows).ends_with("\t0.952\tcolumn 7"));
    }

    // The headers in their order: each column of numbers names every table's quantity.
    void headersNameEachQuantity()
    {
        Cells got;
        for (int k = 0; k < journalColumnCount; ++k)
            got.push_back(journalHeader(JournalColumn(k)));
        QCOMPARE(got, headers);
    }

    // Days since 30 December 1899 with the time as the fraction, as spreadsheets count them
    // (their serial 61 is 1 March 1900, 36526 is 1 January 2000).
    void spreadsheetSerials_data()
    {
        QTest::addColumn<QList<int>>("time"); // year, month, day, hours, minutes, seconds
        QTest::addColumn<double>("serial");
        QTest::newRow("day 0") << QList<int> {1899, 12, 30, 0, 0, 0} << 0.0;
        QTest::newRow("1 March 1900") << QList<int> {1900, 3, 1, 0, 0, 0} << 61.0;
        QTest::newRow("2000, a leap year") << QList<int> {2000, 1, 1, 0, 0, 0} << 36526.0;
        QTest::newRow("29 February 2000 at noon") << QList<int> {2000, 2, 29, 12, 0, 0} << 36585.5;
        QTest::newRow("the last second of 2026")
            << QList<int> {2026, 12, 31, 23, 59, 59} << 46387 + 86399 / 86400.0;
    }
    void spreadsheetSerials()
    {
        QFETCH(QList<int>, time);
        QFETCH(double, serial);
        QCOMPARE(spreadsheetSerial({time[0], time[1], time[2], time[3], time[4], time[5]}), serial);
    }

    // The date in the user's short form with the time after it, and the spreadsheet's format
    // that shows the same, every character of its text escaped; a form the journal cannot
    // write falls back to ISO 8601's.
    void dateForms_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spreadsheet");
        const QString iso = QStringLiteral("2027-01-03 09:05:07");
        const QString isoCode = QStringLiteral(R"(yyyy\-mm\-dd hh:mm:ss)");
        QTest::newRow("Russian") << "dd.MM.yyyy"
                                 << "03.01.2027 09:05:07"
                                 << R"(dd\.mm\.yyyy hh:mm:ss)";
        QTest::newRow("American, no leading zeros") << "M/d/yy"
                                                    << "1/3/27 09:05:07"
                                                    << R"(m\/d\/yy hh:mm:ss)";
        QTest::newRow("quoted text and a quote") << "d.M.yyyy' г.'''"
                                                 << "3.1.2027 г.' 09:05:07"
                                                 << R"(d\.m\.yyyy \г\.\' hh:mm:ss)";
        QTest::newRow("a month by name") << "d MMM yyyy" << iso << isoCode;
        QTest::newRow("a three-digit year") << "dd.MM.yyy" << iso << isoCode;
        QTest::newRow("a letter that is no part of a date") << "dd.MM.yyyy g" << iso << isoCode;
        QTest::newRow("an unclosed quote") << "dd.MM.yyyy 'г" << iso << isoCode;
        QTest::newRow("none") << "" << iso << isoCode;
    }
    void dateForms()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, spreadsheet);
        const JournalFormat format {",", pattern.toStdString()};
        QCOMPARE(QString::fromStdString(journalDateTimeText(row72.time, format)), text);
        QCOMPARE(QString::fromStdString(spreadsheetDateTimeFormat(format)), spreadsheet);
    }

    // Each form read back gives the header row, then every row's cells in the order given; the
    // CSV separates fields by ";" where decimals take a comma, starts with a byte-order mark, and
    // the HTML gives each number's cell its value with a point. The lines hold both "," and ";".
    void formsReadBack_data()
    {
        QTest::addColumn<bool>("inRussian");
        QTest::addColumn<QString>("csvSeparator");
        QTest::newRow("decimal comma") << true << QStringLiteral(";");
        QTest::newRow("decimal point") << false << QStringLiteral(",");
    }
    void formsReadBack()
    {
        QFETCH(bool, inRussian);
        QFETCH(QString, csvSeparator);
        const JournalFormat &format = inRussian ? russian : american;
        const std::string &sep = format.decimalSeparator;
        const std::string dateTimeFormat = spreadsheetDateTimeFormat(format);
        const std::vector<JournalCells> rows {
            journalCells(row74, format), journalCells(row72, format), journalCells(rowKgf, format)};
        std::vector<Cells> expected {headers};
        for (const JournalCells &cells : rows)
            expected.push_back(textsOf(cells));

        const std::string tsv = journalTsv(rows);
        std::vector<Cells> tsvRows;
        for (const std::string &line : split(tsv, "\n"))
            tsvRows.push_back(split(line, "\t"));
        QCOMPARE(tsvRows, expected);

        const std::string csv = journalCsv(rows, sep);
        QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
        QCOMPARE(readCsv(csv.substr(3), csvSeparator.toLatin1().at(0)), expected);

        const auto table = readHtmlTable(journalHtml(rows, dateTimeFormat));
        QCOMPARE(table.size(), expected.size());
        for (std::size_t r = 0; r < table.size(); ++r) {
            QCOMPARE(table[r].size(), std::size_t(journalColumnCount));
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                const HtmlCell &cell = table[r][c];
                QCOMPARE(cell.tag, std::string(r == 0 ? "th" : "td"));
                QCOMPARE(cell.text, expected[r][c]);
                const std::optional<double> value = r == 0 ? std::nullopt : rows[r - 1][c].value;
                if (!value) {
                    QVERIFY(cell.attributes.empty());
                    continue;
                }
                // LibreOffice reads sdval in the format sdnum names; Excel reads x:num, a
                // date-time in its mso-number-format.
                const std::string machine = formatGeneral(*value, ".");
                QCOMPARE(cell.attributes.at("sdval"), machine);
                QCOMPARE(cell.attributes.at("x:num"), machine);
                const std::optional<double> read = parseGeneral(machine, ".");
                QVERIFY(read);
                if (c == std::size_t(JournalColumn::DateTime)) {
                    // to a hundredth of a second; fifteen digits hold no more of a date-time
                    QVERIFY(std::abs(*read - *value) * 86400 < 0.01);
                    QCOMPARE(cell.attributes.at("sdnum"), "1033;0;" + dateTimeFormat);
                    QCOMPARE(cell.attributes.at("style"),
                             "mso-number-format:\"" + dateTimeFormat + '"');
                } else {
                    QCOMPARE(read, value);
                    // shown in the decimals of its text: "84,6" in 0.0, "0,567" in 0.000
                    const std::string &shown = expected[r][c];
                    const auto at = shown.find_first_of(".,");
                    const std::string format = at == std::string::npos
                        ? "0"
                        : "0." + std::string(shown.size() - at - 1, '0');
                    QCOMPARE(cell.attributes.at("sdnum"), "1033;0;" + format);
                    QCOMPARE(cell.attributes.at("style"), "mso-number-format:\"" + format + '"');
                }
            }
        }
    }

    // No list: the header row alone, in every form.
    void noRowsGiveTheHeaderRow()
    {
        QCOMPARE(split(journalTsv({}), "\t"), headers);
        QCOMPARE(readCsv(journalCsv({}, ",").substr(3), ';'), std::vector<Cells> {headers});
        const auto table = readHtmlTable(journalHtml({}, "dd"));
        QCOMPARE(table.size(), std::size_t(1));
        QCOMPARE(table[0].size(), headers.size());
    }

    // Whatever a cell holds, markup and quotes included, a reader gets it back as it was, in the
    // cell it was in.
    void cellsHoldingMarkupAndQuotes()
    {
        const Cells texts {"<b>",   "a & b", "\"1\"",       "</td><td>x",
                           "&amp;", "'",     "x; \"y\", z", "К-1;\r\nК-2"};
        const std::vector<JournalCells> rows {cellsOfTexts(texts)};

        const auto table = readHtmlTable(journalHtml(rows, "dd"));
        QCOMPARE(table.size(), std::size_t(2));
        QCOMPARE(table[1].size(), texts.size());
        for (std::size_t c = 0; c < texts.size(); ++c)
            QCOMPARE(table[1][c].text, texts[c]);

        for (const std::string sep : {",", "."}) {
            const auto records = readCsv(journalCsv(rows, sep).substr(3), sep == "," ? ';' : ',');
            QCOMPARE(records.size(), std::size_t(2));
            QCOMPARE(records[1], texts);
        }
    }
};

QTEST_APPLESS_MAIN(JournalTextTest)
#include "tst_journaltext.moc"
