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

const Cells headers {"Время",      "Таблица",   "λ или λ̄", "Ry, m или тип",
                     "Единицы Ry", "Результат", "Вывод"};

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

const JournalRow row72 {{9, 5, 7}, *derive(Table::Table72, 84.6, 315, UnitsCode::Mpa)};
const JournalRow rowKgf {{9, 6, 0}, *derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2)};
const JournalRow row74 {{10, 0, 30}, *derive(Table::Table74, 2.75, 0.25)};
const JournalRow row75 {{23, 59, 59}, *derive(Table::Table75, 0.6, 0.3)};
const JournalRow rowD1 {{11, 0, 0}, *derive(Table::TableD1, 2.3, 1)};

} // namespace

class JournalTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each cell of a row: its text with the separator given, and the number a spreadsheet gets
    // for the inputs and the result only.
    void cellsOfARow_data()
    {
        QTest::addColumn<int>(
            "row"); // 0: table 72 in MPa, 1: in kgf/cm2, 2: table 74, 3: 75, 4: D.1
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("texts"); // all but the line
        QTest::addColumn<QList<double>>("values"); // first, second, result; NaN: not a number

        QTest::newRow("72 in MPa, comma")
            << 0 << QStringLiteral(",")
            << QStringList {"09:05:07", "72", "84,6", "315", "МПа", "0,567"}
            << QList<double> {84.6, 315, 0.567};
        QTest::newRow("72 in kgf/cm2, point")
            << 1 << QStringLiteral(".")
            << QStringList {"09:06:00", "72", "50", "3875.4", "кгс/см²", "0.802"}
            << QList<double> {50, 3875.4, 0.802};
        QTest::newRow("74 has no units")
            << 2 << QStringLiteral(",")
            << QStringList {"10:00:30", "74", "2,75", "0,25", "", "0,634"}
            << QList<double> {2.75, 0.25, 0.634};
        QTest::newRow("75, the last second of the day")
            << 3 << QStringLiteral(".") << QStringList {"23:59:59", "75", "0.6", "0.3", "", "0.766"}
            << QList<double> {0.6, 0.3, 0.766};
        // The type of section by its letter, which a spreadsheet must not take for a number.
        QTest::newRow("D.1 names its table and its type")
            << 4 << QStringLiteral(",") << QStringList {"11:00:00", "Д.1", "2,3", "b", "", "0,777"}
            << QList<double> {2.3, std::nan(""), 0.777};
    }
    void cellsOfARow()
    {
        QFETCH(int, row);
        QFETCH(QString, separator);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, values);
        const JournalRow journalRow = std::array {row72, rowKgf, row74, row75, rowD1}.at(row);
        const std::string sep = separator.toStdString();
        const JournalCells cells = journalCells(journalRow, sep);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(QString::fromStdString(cells[k].text), texts[k]);
        QCOMPARE(cells[6].text, derivationLine(journalRow.derivation, sep));
        const QList<std::optional<double>> got {cells[2].value, cells[3].value, cells[5].value};
        for (qsizetype k = 0; k < got.size(); ++k) {
            if (std::isnan(values[k])) {
                QVERIFY(!got[k]);
                continue;
            }
            QVERIFY(got[k]);
            QCOMPARE(*got[k], values[k]);
        }
        for (const int k : {0, 1, 4, 6})
            QVERIFY2(!cells[k].value, qPrintable(QString::number(k)));
        for (int k = 0; k < journalColumnCount; ++k)
            QCOMPARE(journalCell(journalRow, JournalColumn(k), sep), cells[k]);
    }

    // Each form read back gives the header row, then every row's cells in the order given; the
    // CSV separates fields by ";" where decimals take a comma, starts with a byte-order mark, and
    // the HTML gives each number's cell its value with a point. The lines hold both "," and ";".
    void formsReadBack_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("csvSeparator");
        QTest::newRow("decimal comma") << QStringLiteral(",") << QStringLiteral(";");
        QTest::newRow("decimal point") << QStringLiteral(".") << QStringLiteral(",");
    }
    void formsReadBack()
    {
        QFETCH(QString, separator);
        QFETCH(QString, csvSeparator);
        const std::string sep = separator.toStdString();
        const std::vector<JournalCells> rows {journalCells(row74, sep), journalCells(row72, sep),
                                              journalCells(rowKgf, sep)};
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

        const auto table = readHtmlTable(journalHtml(rows));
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
                // LibreOffice reads sdval in the standard format sdnum names; Excel reads x:num.
                const std::string machine = formatGeneral(*value, ".");
                QCOMPARE(cell.attributes.at("sdval"), machine);
                QCOMPARE(cell.attributes.at("x:num"), machine);
                QCOMPARE(cell.attributes.at("sdnum"), std::string("1033;"));
                QCOMPARE(parseGeneral(machine, "."), value);
            }
        }
    }

    // No list: the header row alone, in every form.
    void noRowsGiveTheHeaderRow()
    {
        QCOMPARE(split(journalTsv({}), "\t"), headers);
        QCOMPARE(readCsv(journalCsv({}, ",").substr(3), ';'), std::vector<Cells> {headers});
        const auto table = readHtmlTable(journalHtml({}));
        QCOMPARE(table.size(), std::size_t(1));
        QCOMPARE(table[0].size(), headers.size());
    }

    // Whatever a cell holds, markup and quotes included, a reader gets it back as it was, in the
    // cell it was in.
    void cellsHoldingMarkupAndQuotes()
    {
        const Cells texts {"<b>", "a & b", "\"1\"", "</td><td>x", "&amp;", "'", "x; \"y\", z"};
        const std::vector<JournalCells> rows {cellsOfTexts(texts)};

        const auto table = readHtmlTable(journalHtml(rows));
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
