// SPDX-License-Identifier: MIT
#include "examples.h"

#include <QFile>
#include <QStringList>

namespace vornel::test {

namespace {

// The lines of examples.tsv that are neither comments nor empty, cut at the tabs, each with its
// line number; a table's header row is among them.
struct Row
{
    // Counted from 1 over every line of the file, skipped ones included, so that an error message
    // names the line an editor shows.
    int number;
    QStringList cells;
};

// Reads the file once, on the first call, and keeps the rows for the rest of the run; tableRows()
// then picks one table out of them on each call.
const QList<Row> &rows()
{
    static const QList<Row> all = [] {
        QFile file(QStringLiteral(":/vornel/tests/examples.tsv"));
        // Stops at once: an empty list would look like a file without examples, and the
        // data-driven tests would get no rows from it.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("examples.tsv is not among the test's resources");
        QList<Row> list;
        int number = 0;
        while (!file.atEnd()) {
            ++number;
            QString line = QString::fromUtf8(file.readLine());
            // Takes off LF and CRLF endings alike. Left on, they would end up in the last cell and
            // keep a blank line from counting as empty.
            while (line.endsWith(u'\n') || line.endsWith(u'\r'))
                line.chop(1);
            if (line.startsWith(u'#') || line.isEmpty())
                continue;
            // Empty cells are kept, so "a\t\tb" gives three cells and a column left blank doesn't
            // shift those after it.
            list.append({number, line.split(u'\t')});
        }
        return list;
    }();
    return all;
}

// The rows of the table whose header has `cellCount` cells, header left out. The file holds three
// tables, the lookups', the member checks' and the eccentric checks', each under its own header.
QList<Row> tableRows(qsizetype cellCount)
{
    // The cell count is the table's key: 8 for lookups, 17 for member checks, 16 for eccentric
    // checks. The counts must stay different, or one reader would also get another table's rows.
    QList<Row> list;
    bool inTable = false;
    for (const Row &row : rows()) {
        if (row.cells.value(0) == u"name") {
            // Each header switches the reading on or off until the next one: for 17, a header of 8
            // cells ends the member checks. Rows ahead of the first header belong to no table.
            inTable = row.cells.size() == cellCount;
            continue;
        }
        if (!inTable)
            continue;
        // Past this check the readers can index their cells up to cellCount - 1 without testing
        // the size.
        if (row.cells.size() != cellCount)
            qFatal("examples.tsv, line %d: %lld cells, not %lld", row.number,
                   qlonglong(row.cells.size()), qlonglong(cellCount));
        list.append(row);
    }
    return list;
}

// The user's decimal separator in `locale`, one of the two the examples are in.
QString separatorOf(const QString &locale)
{
    return locale == u"ru_RU" ? QStringLiteral(",") : QStringLiteral(".");
}

bool knownLocale(const QString &locale)
{
    return locale == u"ru_RU" || locale == u"en_US";
}

// "refused Text2": the control; empty for a result.
QString refusedControl(const QString &result)
{
    const QString refused = QStringLiteral("refused ");
    // An empty return is what tells the readers that the cell holds a result; "refused Text2"
    // gives "Text2".
    return result.startsWith(refused) ? result.mid(refused.size()) : QString();
}

QList<Example> readExamples()
{
    QList<Example> list;
    for (const Row &row : tableRows(8)) {
        const QStringList &cells = row.cells;
        Example example;
        example.name = cells[0];
        example.locale = cells[1];
        example.table = cells[2];
        const bool ok = QStringList {QStringLiteral("72"), QStringLiteral("74"),
                                     QStringLiteral("75"), QStringLiteral("Д.1")}
                            .contains(example.table);
        example.first = cells[3];
        example.second = cells[4];
        example.list = cells[5];
        example.focus = refusedControl(cells[6]);
        // Either focus or result is filled from this cell, not both; refused() looks at focus
        // alone.
        if (example.focus.isEmpty())
            example.result = cells[6];
        // An example takes one line of the file, so a line break in its text is written there as a
        // backslash and an n.
        example.text = QString(cells[7]).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (!ok || !knownLocale(example.locale))
            qFatal("examples.tsv, line %d: no table, or a locale other than ru_RU and en_US",
                   row.number);
        list.append(example);
    }
    return list;
}

QList<MemberExample> readMemberExamples()
{
    QList<MemberExample> list;
    for (const Row &row : tableRows(17)) {
        const QStringList &cells = row.cells;
        MemberExample example;
        example.name = cells[0];
        example.locale = cells[1];
        example.norms = cells[2];
        example.mark = cells[3];
        // Cells 4 to 11; the two types follow in 12 and 13.
        for (qsizetype k = 0; k < 8; ++k)
            example.numbers.append(cells[4 + k]);
        example.types = {cells[12], cells[13]};
        // Splitting an empty string gives a list of one empty string, not an empty list, hence the
        // test first.
        example.outputs =
            cells[14].isEmpty() ? QStringList() : cells[14].split(QStringLiteral("; "));
        example.focus = refusedControl(cells[15]);
        if (example.focus.isEmpty())
            example.result = cells[15];
        example.text = cells[16];
        const bool norms =
            example.norms == u"СП 16.13330.2011" || example.norms == u"СНиП II-23-81*";
        // The count of outputs is checked for results only; a refusal shows none.
        if (!norms || !knownLocale(example.locale) ||
            (example.focus.isEmpty() && example.outputs.size() != 5))
            qFatal("examples.tsv, line %d: no norms, a locale other than ru_RU and en_US, or not "
                   "five outputs",
                   row.number);
        list.append(example);
    }
    return list;
}

QList<EccentricExample> readEccentricExamples()
{
    QList<EccentricExample> list;
    for (const Row &row : tableRows(16)) {
        const QStringList &cells = row.cells;
        EccentricExample example;
        example.name = cells[0];
        example.locale = cells[1];
        example.norms = cells[2];
        example.mark = cells[3];
        // Nine cells from 4 on, that is 4 to 12; the outputs follow in 13.
        example.numbers = cells.mid(4, 9);
        example.outputs =
            cells[13].isEmpty() ? QStringList() : cells[13].split(QStringLiteral("; "));
        example.focus = refusedControl(cells[14]);
        if (example.focus.isEmpty())
            example.result = cells[14];
        example.text = cells[15];
        const bool norms =
            example.norms == u"СП 16.13330.2011" || example.norms == u"СНиП II-23-81*";
        if (!norms || !knownLocale(example.locale) ||
            (example.focus.isEmpty() && example.outputs.size() != 6))
            qFatal("examples.tsv, line %d: no norms, a locale other than ru_RU and en_US, or not "
                   "six outputs",
                   row.number);
        list.append(example);
    }
    return list;
}

} // namespace

QString EccentricExample::separator() const
{
    return separatorOf(locale);
}

const QList<EccentricExample> &eccentricExamples()
{
    static const QList<EccentricExample> all = readEccentricExamples();
    return all;
}

QString Example::separator() const
{
    return separatorOf(locale);
}

QString MemberExample::separator() const
{
    return separatorOf(locale);
}

const QList<MemberExample> &memberExamples()
{
    static const QList<MemberExample> all = readMemberExamples();
    return all;
}

const QList<Example> &examples()
{
    // Filled on the first call and unchanged afterwards, so indexes into the list and references
    // to its elements hold for the whole run.
    static const QList<Example> all = readExamples();
    return all;
}

// Compares name and locale together, since one name may stand in both locales; of equal pairs the
// first in the file is returned.
const Example &example(const QString &name, const QString &locale)
{
    for (const Example &each : examples()) {
        if (each.name == name && each.locale == locale)
            return each;
    }
    qFatal("no example «%s» in %s", qPrintable(name), qPrintable(locale));
}

} // namespace vornel::test
